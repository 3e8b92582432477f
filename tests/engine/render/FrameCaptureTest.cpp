// Photos of the frame: the pixels are averaged down block by block, their shades kept to fewer
// steps, and the headless renderer encodes the part of its frame asked for as a PNG that decodes
// to what was drawn there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/PixelScale.h"
#include "engine/render/SdlRenderer.h"

namespace {

// Photos of a frame are tested in two layers. First the scaling and shade functions get small
// pixel arrays whose results can be worked out by hand. Then a headless renderer draws one frame,
// red on the left half and blue on the right, and its PNG output is decoded again, so that sizes
// and colours are compared and not encoded bytes. Source pixels are packed with alpha in the top
// byte, then red, green and blue; scaled output has three bytes per pixel and no alpha.
std::uint32_t argb(int r, int g, int b) {
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

TEST(PixelScale, EachPixelIsTheMeanOfItsBlock) {
    // 4 x 2: a left block of black and white, a right block of one grey.
    const std::uint32_t pixels[] = {argb(0, 0, 0),    argb(255, 255, 255), argb(10, 20, 30),
                                    argb(10, 20, 30), argb(255, 255, 255), argb(0, 0, 0),
                                    argb(10, 20, 30), argb(10, 20, 30)};
    // The left block holds two black and two white pixels: 510 / 4 = 127.5, rounded up to 128. The
    // source is given as pixels, width, height and pitch, the pitch counted in pixels.
    EXPECT_EQ(eng::scaleToRgb({pixels, 4, 2, 4}, 2, 1),
              (std::vector<std::uint8_t>{128, 128, 128, 10, 20, 30}));
    // The pitch skips what lies beyond the rows' width.
    EXPECT_EQ(eng::scaleToRgb({pixels, 2, 2, 4}, 1, 1), (std::vector<std::uint8_t>{128, 128, 128}));
}

TEST(PixelScale, ASmallerSourceRepeatsItsPixelsAndNoSizeGivesNothing) {
    const std::uint32_t pixels[] = {argb(1, 2, 3), argb(200, 100, 50)};
    // Going from 2 x 1 to 4 x 2 shows each pixel twice across and the row twice down, with no
    // blending between neighbours.
    EXPECT_EQ(eng::scaleToRgb({pixels, 2, 1, 2}, 4, 2),
              (std::vector<std::uint8_t>{1, 2, 3, 1, 2, 3, 200, 100, 50, 200, 100, 50,  //
                                         1, 2, 3, 1, 2, 3, 200, 100, 50, 200, 100, 50}));
    // A zero on either side, in the size asked for or in the source, gives an empty result instead
    // of a division by zero.
    EXPECT_TRUE(eng::scaleToRgb({pixels, 2, 1, 2}, 0, 3).empty());
    EXPECT_TRUE(eng::scaleToRgb({pixels, 0, 1, 2}, 3, 3).empty());
}

TEST(PixelScale, FewerShadesKeepTheEndsAndTheOrder) {
    std::vector<std::uint8_t> every(256);
    for (int v = 0; v < 256; ++v) every[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(v);
    // The number of shades is 2 to the power of the bits, with the bits held between 1 and 8: 0
    // acts like 1 and leaves 2 shades, 9 acts like 8 and leaves all 256.
    const std::pair<int, std::size_t> cases[] = {{8, 256}, {5, 32}, {2, 4}, {1, 2}, {0, 2}, {9, 256}};
    for (const auto& [bits, shades] : cases) {
        // keepShades works in place, so each case needs a fresh copy.
        std::vector<std::uint8_t> kept = every;
        eng::keepShades(kept, bits);
        EXPECT_EQ(std::set<std::uint8_t>(kept.begin(), kept.end()).size(), shades) << bits << " bits";
        EXPECT_EQ(kept.front(), 0) << bits;
        EXPECT_EQ(kept.back(), 255) << bits;
        for (std::size_t v = 1; v < kept.size(); ++v)
            EXPECT_LE(kept[v - 1], kept[v]) << bits << " bits at " << v;
        // No value moves further than half a step.
        const int step = 255 / ((1 << std::clamp(bits, 1, 8)) - 1);
        for (int v = 0; v < 256; ++v) EXPECT_LE(std::abs(kept[std::size_t(v)] - v), step / 2 + 1) << bits;
    }
}

class FrameCapture : public ::testing::Test {
protected:
    // The frame is finished here, so each test captures after endFrame and finds the same two
    // halves, meeting at x = 100.
    FrameCapture() {
        log.setEcho(false);
        renderer = eng::SdlRenderer::headless(200, 100, eng::Assets(GHOSTROOM_ASSET_DIR), log);
        renderer->beginFrame();
        renderer->fillRect({0, 0, 100, 100}, eng::Color::from8(220, 40, 30, 255));
        renderer->fillRect({100, 0, 100, 100}, eng::Color::from8(30, 60, 200, 255));
        renderer->endFrame();
    }

    struct Decoded {
        int w = 0, h = 0;
        std::vector<std::array<int, 3>> rgb;
    };
    static Decoded decode(const std::string& png) {
        Decoded out;
        // The stream reads straight from the string's memory, so the string has to live until
        // loading is done. The loader leaves the stream open, hence the close.
        SDL_RWops* in = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        SDL_Surface* loaded = IMG_LoadPNG_RW(in);
        SDL_RWclose(in);
        // A failed load leaves width and height at 0, so the caller's size check fails before any
        // pixel is read.
        if (!loaded) return out;
        // Whatever format the loader chose, this makes each pixel three bytes in the order red,
        // green, blue.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        out.w = s->w;
        out.h = s->h;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // Rows may be padded, so the step from one to the next is the pitch and not three
                // times the width.
                const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 3;
                out.rgb.push_back({p[0], p[1], p[2]});
            }
        SDL_FreeSurface(s);
        return out;
    }

    // Declared before the renderer that is made with it, so it is destroyed after it.
    eng::Log log;
    std::unique_ptr<eng::SdlRenderer> renderer;
};

TEST_F(FrameCapture, TheRegionAskedForComesBackAtTheSizeAskedFor) {
    struct Case {
        eng::RectI region;
        int w, h;
        std::array<int, 3> left, right;  // the photo's first and last pixel of its first row
    };
    // In the first row each photo pixel averages a 10 x 10 block, so the colour edge at x = 100
    // falls between two blocks and nothing mixes. The last region is cut to x 150 to 200 and y 0
    // to 100, all of it blue, and still comes back at 10 x 40.
    const Case cases[] = {
        {{0, 0, 200, 100}, 20, 10, {220, 40, 30}, {30, 60, 200}},
        {{100, 0, 100, 100}, 8, 8, {30, 60, 200}, {30, 60, 200}},
        {{0, 0, 100, 50}, 40, 20, {220, 40, 30}, {220, 40, 30}},
        // Beyond the output only what is on it is read.
        {{150, -50, 200, 200}, 10, 40, {30, 60, 200}, {30, 60, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.region.x) + "," + std::to_string(c.region.y));
        const Decoded photo = decode(renderer->capturePng(c.region, c.w, c.h, 8));
        // Fatal on a mismatch, because the pixel reads below rely on this size.
        ASSERT_EQ(photo.w, c.w);
        ASSERT_EQ(photo.h, c.h);
        EXPECT_EQ(photo.rgb.front(), c.left);
        EXPECT_EQ(photo.rgb[static_cast<std::size_t>(c.w - 1)], c.right);
    }
}

TEST_F(FrameCapture, FewerBitsGiveFewerShades) {
    const Decoded photo = decode(renderer->capturePng({0, 0, 200, 100}, 20, 10, 1));
    ASSERT_EQ(photo.w, 20);
    // One bit leaves each channel 0 or 255: 220 goes up, 40 and 30 go down. On the blue side 200
    // goes up, 30 and 60 go down.
    EXPECT_EQ(photo.rgb.front(), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(photo.rgb.back(), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(FrameCapture, NoPixelOfTheOutputOrNoSizeGivesNoPicture) {
    // Starts at x = 300, wholly to the right of the 200 wide output. The next two lines try an
    // empty region and an empty photo size.
    EXPECT_TRUE(renderer->capturePng({300, 0, 50, 50}, 10, 10, 8).empty());
    EXPECT_TRUE(renderer->capturePng({0, 0, 0, 50}, 10, 10, 8).empty());
    EXPECT_TRUE(renderer->capturePng({0, 0, 50, 50}, 0, 10, 8).empty());
}

}  // namespace
