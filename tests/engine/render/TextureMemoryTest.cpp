// What the picture cache may hold follows the screen, and a batch of pictures rasterised at
// once holds at most one output's worth of pieces that are not textures yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/BytesInFlight.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureBudget.h"

namespace {

TEST(BytesInFlight, NeverHoldsMoreThanTheCapButLetsAnOversizedPieceGoAlone) {
    constexpr std::size_t kCap = 1000;
    // Sizes from small to over the cap; each thread holds its pieces a while, so without the
    // cap several would be held at once.
    const std::size_t sizes[] = {100, 300, 450, 700, 999, 1000, 1600};
    eng::BytesInFlight flight(kCap);
    std::atomic<std::size_t> held{0};
    std::atomic<bool> overCap{false};
    std::atomic<bool> oversizedNotAlone{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                const std::size_t bytes = sizes[static_cast<std::size_t>(t + round) % std::size(sizes)];
                flight.acquire(bytes);
                const std::size_t now = held.fetch_add(bytes) + bytes;
                if (bytes <= kCap && now > kCap) overCap = true;
                if (bytes > kCap && now != bytes) oversizedNotAlone = true;
                for (int spin = 0; spin < 200; ++spin) std::this_thread::yield();
                held.fetch_sub(bytes);
                flight.release(bytes);
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_FALSE(overCap);
    EXPECT_FALSE(oversizedNotAlone);
    EXPECT_EQ(flight.peak(), 1600u);
}

struct ScreenBudget {
    int w, h;
    double designFrames;  // 9:16 frames of pixels the output holds in the room's layout
};

TEST(TextureBudget, FollowsTheLargest916FrameOfTheOutput) {
    const double frame1080 = 1080.0 * 1920 * 4;
    const ScreenBudget cases[] = {
        {1080, 1920, 1},
        {1080, 2340, 1},  // a taller phone lays the room out as wide
        {1080, 2400, 1},
        {1536, 2048, 1152.0 * 2048 / (1080.0 * 1920)},
        {1440, 3120, (1440 / 1080.0) * (1440 / 1080.0)},
        {2048, 2732, (2732 * 9.0 / 16) * 2732 / (1080.0 * 1920)},
    };
    for (const ScreenBudget& c : cases) {
        const double expected = frame1080 * c.designFrames * eng::kFramesOfTextures;
        EXPECT_NEAR(static_cast<double>(eng::textureBudgetFor(c.w, c.h)), expected, expected * 1e-3)
            << c.w << "x" << c.h;
    }
    EXPECT_EQ(eng::textureBudgetFor(0, 1920), 0u);
}

class RendererMemory : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    std::unique_ptr<eng::SdlRenderer> headless(int w, int h) {
        return eng::SdlRenderer::headless(w, h, eng::Assets(GHOSTROOM_ASSET_DIR), log);
    }
    eng::Log log;
};

TEST_F(RendererMemory, TheBudgetFollowsTheOutputUntilItIsSet) {
    auto renderer = headless(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->cacheBudget(), eng::textureBudgetFor(1080, 1920));
    renderer->resizeHeadless(2048, 2732);
    EXPECT_EQ(renderer->cacheBudget(), eng::textureBudgetFor(2048, 2732));
    EXPECT_GT(renderer->cacheBudget(), eng::textureBudgetFor(1080, 1920));
    renderer->setCacheBudget(12345);
    renderer->resizeHeadless(1080, 2340);
    EXPECT_EQ(renderer->cacheBudget(), 12345u);
}

TEST_F(RendererMemory, ABatchHoldsAtMostOneOutputOfPiecesAndMakesEveryPicture) {
    // A 300 x 300 output: one 300 x 300 picture fills what may be in flight, so it is made a
    // texture before the next one starts.
    auto renderer = headless(300, 300);
    ASSERT_NE(renderer, nullptr);
    const char* names[] = {"ui/back",       "ui/turn_left",     "ui/turn_right",    "ui/item_slot",
                           "ui/item_frame", "menu/hint_button", "menu/menu_button", "menu/album_button"};
    std::vector<eng::PictureRequest> requests;
    for (const char* name : names) requests.push_back({name, 300, 300});
    renderer->preparePictures(requests);
    for (const auto& r : requests)
        EXPECT_NE(renderer->cachedPicture(r.name, r.width, r.height), nullptr) << r.name;
    EXPECT_EQ(renderer->stats().rasterised, requests.size());
    EXPECT_EQ(renderer->peakBytesInFlight(), eng::textureBytes(300, 300));
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(RendererMemory, RoomIsMadeFirstFromThePicturesTheNextFrameDoesNotDraw) {
    auto renderer = headless(300, 300);
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame();
    ASSERT_NE(renderer->text("Hello", eng::TextStyle{}, 200, 50), nullptr);
    ASSERT_NE(renderer->picture("ui/turn_left", 200, 200), nullptr);
    ASSERT_NE(renderer->picture("ui/turn_right", 200, 200), nullptr);
    renderer->endFrame();
    // Room for the label and two of these pictures.
    renderer->setCacheBudget(eng::textureBytes(200, 50) + 2 * eng::textureBytes(200, 200));
    // The next frame begins and is walked before it is drawn: it asks for the label and the
    // right arrow and wants a new picture, so the left arrow, drawn last, goes to make room.
    renderer->beginFrame();
    ASSERT_NE(renderer->text("Hello", eng::TextStyle{}, 200, 50), nullptr);
    ASSERT_NE(renderer->cachedPicture("ui/turn_right", 200, 200), nullptr);
    const std::uint64_t hits = renderer->stats().cacheHits;
    renderer->preparePictures({{"menu/hint_button", 200, 200}});
    EXPECT_EQ(renderer->stats().cachedBytes, renderer->cacheBudget());
    EXPECT_NE(renderer->cachedPicture("menu/hint_button", 200, 200), nullptr);
    EXPECT_NE(renderer->cachedPicture("ui/turn_right", 200, 200), nullptr);
    EXPECT_EQ(renderer->cachedPicture("ui/turn_left", 200, 200), nullptr);
    EXPECT_NE(renderer->text("Hello", eng::TextStyle{}, 200, 50), nullptr);
    EXPECT_EQ(renderer->stats().cacheHits, hits + 3) << "the label was laid out again";
}

}  // namespace
