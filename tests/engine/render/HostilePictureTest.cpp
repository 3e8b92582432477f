// Downloaded pictures made to hurt: chunks that claim more than the file holds, image data that
// inflate without end, sizes no phone could hold. Each is refused before the decoder sees it,
// and the decoding runs away from the main loop, reporting back through its queue.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/PngHeader.h"
#include "engine/render/PictureBounds.h"
#include "engine/render/SdlRenderer.h"

namespace {

std::string bigEndian(std::uint32_t value) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
    return out;
}

/// A chunk with its checksum; `claimedLength` replaces the true length in its header.
std::string chunk(const std::string& type, const std::string& data,
                  std::optional<std::uint32_t> claimedLength = std::nullopt) {
    const std::string typed = type + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return bigEndian(claimedLength.value_or(static_cast<std::uint32_t>(data.size()))) + typed +
           bigEndian(crc);
}

/// A grey picture of 8 bits a pixel: its signature and header.
std::string header(std::uint32_t w, std::uint32_t h, bool interlaced = false) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", bigEndian(w) + bigEndian(h) + std::string("\x08\0\0\0", 4) + char(interlaced));
}

std::string deflated(const std::string& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    out.resize(size);
    return out;
}

/// The rows of a w x h grey picture, each with its filter byte.
std::string rows(std::uint32_t w, std::uint32_t h) {
    return std::string(static_cast<std::size_t>(h) * (w + 1), '\0');
}

std::string png(std::uint32_t w, std::uint32_t h, const std::string& imageData,
                const std::string& before = "") {
    return header(w, h) + before + chunk("IDAT", imageData) + chunk("IEND", "");
}

/// A picture as the picture library writes it.
std::string libraryPng(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 40, 110, 255));
    std::vector<char> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, rw, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return {buffer.data(), size};
}

struct Case {
    const char* name;
    std::string bytes;
    bool refused;
    std::uint64_t inflatedAtMost;  // bytes of image data inflated before the verdict
};

std::vector<Case> cases() {
    const std::string good = png(4, 4, deflated(rows(4, 4)));
    // 8 MB of rows inflated from a few kilobytes, for a picture of 16 x 16.
    const std::string bomb = png(16, 16, deflated(std::string(8u << 20, '\0')));
    // The seven passes of a 4 x 4 interlaced picture hold 2 + 2 + 3 + 6 + 10 bytes of rows.
    const std::string interlaced =
        header(4, 4, true) + chunk("IDAT", deflated(std::string(23, '\0'))) + chunk("IEND", "");
    const std::string interlacedShort =
        header(4, 4, true) + chunk("IDAT", deflated(std::string(22, '\0'))) + chunk("IEND", "");
    return {
        {"a picture the game could show", good, false, 4 * 5},
        {"an interlaced picture", interlaced, false, 23},
        {"an interlaced picture a byte short", interlacedShort, true, 22},
        {"a picture as the picture library writes it", libraryPng(64, 10), false, 10 * (1 + 64 * 4)},
        {"an ancillary chunk claiming 2 GB", header(4, 4) + chunk("tEXt", "Comment", 0x80000000u), true, 0},
        {"a compressed text chunk claiming just under 2 GB",
         header(4, 4) + chunk("zTXt", "Comment", 0x7ffffff0u), true, 0},
        {"an ancillary chunk over the chunk cap",
         png(4, 4, deflated(rows(4, 4)), chunk("tEXt", std::string(300u << 10, 'a'))), true, 0},
        {"image data inflating past the picture's rows", bomb, true, 16 * 17 + 1},
        {"a file cut short", good.substr(0, good.size() - 20), true, 0},
        {"no end chunk", header(4, 4) + chunk("IDAT", deflated(rows(4, 4))), true, 0},
        {"bytes after the end chunk", good + "trailing", true, 0},
        {"0 x 0 pixels", png(0, 0, deflated("")), true, 0},
        {"60000 x 60000 pixels", png(60000, 60000, deflated(rows(16, 16))), true, 0},
        {"no image data", header(4, 4) + chunk("IEND", ""), true, 0},
        {"image data ending before the last row", png(4, 4, deflated(rows(4, 2))), true, 4 * 5},
        {"image data that are not deflated", png(4, 4, "not deflated at all"), true, 4 * 5},
    };
}

TEST(HostilePictures, EachIsRefusedBeforeDecodingWithBoundedInflation) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::uint64_t inflated = 0;
        const std::string why = eng::pngRefusal(c.bytes, eng::PngLimits{}, &inflated);
        EXPECT_EQ(!why.empty(), c.refused) << why;
        EXPECT_LE(inflated, c.inflatedAtMost);
        std::string decodeWhy;
        SDL_Surface* surface = eng::decodePng(c.bytes, eng::PngLimits{}, decodeWhy);
        EXPECT_EQ(surface == nullptr, c.refused) << decodeWhy;
        if (surface) SDL_FreeSurface(surface);
    }
}

TEST(HostilePictures, ABombStopsInflatingOneBytePastThePicturesRows) {
    std::uint64_t inflated = 0;
    const std::string why =
        eng::pngRefusal(png(16, 16, deflated(std::string(8u << 20, '\0'))), {}, &inflated);
    EXPECT_EQ(inflated, 16u * 17u + 1u);
    EXPECT_NE(why.find("inflate past the 272 bytes"), std::string::npos) << why;
}

TEST(HostilePictures, TheLimitsAreTheCallersToSet) {
    const std::string picture = png(64, 64, deflated(rows(64, 64)));
    struct Limit {
        const char* name;
        eng::PngLimits limits;
        bool refused;
    };
    const Limit limits[] = {
        {"the defaults", {}, false},
        {"fewer pixels than the picture has", {.maxPixels = 64 * 63}, true},
        {"fewer bytes than the file has", {.maxBytes = picture.size() - 1}, true},
        {"exactly the file and its pixels", {.maxBytes = picture.size(), .maxPixels = 64 * 64}, false},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(!eng::pngRefusal(picture, l.limits).empty(), l.refused);
    }
}

// The renderer decodes on another thread; what it decoded reaches the main thread only when
// the queue is drained there, and is then drawn from its cache.
class DecodingAway : public ::testing::Test {
protected:
    void SetUp() override {
        log.setEcho(false);
        renderer = eng::SdlRenderer::headless(64, 64, eng::Assets(GHOSTROOM_ASSET_DIR), log);
        ASSERT_TRUE(renderer);
    }
    /// Drains the queue until the decoding has reported back (or it never does: the test fails).
    std::optional<bool> decode(const std::string& key, const std::string& bytes) {
        std::optional<bool> result;
        renderer->decodePictureLater(key, bytes, mainThread, [&](bool decoded) { result = decoded; });
        EXPECT_FALSE(result.has_value()) << "reported back before the main thread drained its queue";
        for (int i = 0; i < 20000 && !result; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            mainThread.drain();
        }
        return result;
    }
    std::size_t linesSaying(const std::string& text) const {
        std::size_t n = 0;
        for (const eng::LogLine& line : log.since(0)) n += line.text.find(text) != std::string::npos;
        return n;
    }

    eng::Log log;
    eng::MainThreadQueue mainThread;
    std::unique_ptr<eng::SdlRenderer> renderer;
};

TEST_F(DecodingAway, EachCaseReportsBackThroughTheQueue) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("banner ") + c.name;
        const std::optional<bool> decoded = decode(key, c.bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, !c.refused);
        EXPECT_EQ(linesSaying("downloaded picture does not decode: " + key + " ("), c.refused ? 1u : 0u);
        if (c.refused) continue;
        const std::uint64_t hits = renderer->stats().cacheHits;
        EXPECT_NE(renderer->pictureFromBytes(key, c.bytes), nullptr);
        EXPECT_EQ(renderer->stats().cacheHits, hits + 1) << "decoded again instead of kept";
    }
}

TEST_F(DecodingAway, ARendererGoneBeforeTheAnswerIsNotTouched) {
    bool reported = false;
    renderer->decodePictureLater("late", png(4, 4, deflated(rows(4, 4))), mainThread,
                                 [&](bool) { reported = true; });
    renderer.reset();  // waits for the decoding thread, whose answer is then in the queue
    EXPECT_FALSE(mainThread.empty());
    mainThread.drain();
    EXPECT_FALSE(reported);
}

}  // namespace
