// What lies outside its clip is neither drawn nor rasterised when the frame is drawn; its
// pictures are warmed up afterwards, nearest first, so they are ready when they come into view.
// A frame whose pictures the backend put off leaves the last frame on screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/ForwardingRenderer.h"
#include "engine/scene/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "support/EngineFixture.h"

namespace {

// A view masked to the middle of the screen, a picture in it, and two beside it out of view
// (the far one farther).
constexpr const char* kScene = R"({
  "name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "View", "size": [600, 600], "components": [{"type": "RectMask"}],
     "children": [
       {"name": "Shown", "size": [400, 400], "components": [{"type": "Image", "picture": "ui/close"}]},
       {"name": "Far", "size": [400, 400], "position": [2400, 0, 0],
        "components": [{"type": "Image", "picture": "ui/turn_right"}]},
       {"name": "Near", "size": [400, 400], "position": [1200, 0, 0],
        "components": [{"type": "Image", "picture": "ui/turn_left"}]}
     ]}
  ]})";

struct Fixture {
    testing_support::TestEngine te;
    Fixture() {
        te->templates().build(nlohmann::json::parse(kScene), nullptr, "test");
        te->scene().create("Camera")->add<eng::Camera>();
        te.frames(1);
    }
    bool cached(const char* path, const char* picture) {
        const eng::Vec2 size = te->scene().findPath(path)->rectSize();
        const float k = te->display().rootToScreen(*te->scene().findPath("/Canvas")).a;
        return te->renderer().cachedPicture(picture, static_cast<int>(std::lround(size.x * k)),
                                            static_cast<int>(std::lround(size.y * k))) != nullptr;
    }
};

TEST(OffscreenPictures, AreRasterisedAfterTheFrameNearestFirst) {
    Fixture f;
    f.te->render();
    EXPECT_EQ(f.te->renderer().stats().rasterised, 1u) << "only the picture in view";
    EXPECT_TRUE(f.cached("/Canvas/View/Shown", "ui/close"));
    EXPECT_FALSE(f.cached("/Canvas/View/Near", "ui/turn_left"));
    ASSERT_TRUE(f.te->display().warmUpPending());

    // One at a time, so the order shows.
    class OneAtATime final : public eng::ForwardingRenderer {
    public:
        using ForwardingRenderer::ForwardingRenderer;
        std::size_t warmPictures(const std::vector<eng::PictureRequest>& requests) override {
            real_.preparePictures({requests.front()});
            return 1;
        }
    } oneAtATime(f.te->renderer());
    f.te->display().warmUp(oneAtATime);
    EXPECT_TRUE(f.cached("/Canvas/View/Near", "ui/turn_left"));
    EXPECT_FALSE(f.cached("/Canvas/View/Far", "ui/turn_right"));
    f.te->display().warmUp(oneAtATime);
    EXPECT_TRUE(f.cached("/Canvas/View/Far", "ui/turn_right"));
    EXPECT_FALSE(f.te->display().warmUpPending());

    // In view now: nothing left to rasterise.
    const std::uint64_t made = f.te->renderer().stats().rasterised;
    f.te->scene().findPath("/Canvas/View/Near")->setLocalPosition({0, 0, 0});
    f.te->render();
    EXPECT_EQ(f.te->renderer().stats().rasterised, made);
    EXPECT_FALSE(f.te->display().warmUpPending());
}

TEST(OffscreenPictures, AFrameWithPicturesPutOffKeepsTheLastOneOnScreen) {
    Fixture f;
    f.te->render();
    const eng::Vec2 centre = eng::Display::centreOnScreen(*f.te->scene().findPath("/Canvas/View/Shown"));
    const eng::Color before = f.te->renderer().readPixel(int(centre.x), int(centre.y));

    class PuttingOff final : public eng::ForwardingRenderer {
    public:
        using ForwardingRenderer::ForwardingRenderer;
        bool picturesPutOff() const override { return putOff; }
        bool putOff = true;
    } puttingOff(f.te->renderer());
    f.te->scene().findPath("/Canvas/View/Shown")->setActive(false);
    f.te->display().render(puttingOff);
    EXPECT_TRUE(f.te->display().redrawnAreas().empty());
    EXPECT_EQ(f.te->renderer().readPixel(int(centre.x), int(centre.y)), before);

    puttingOff.putOff = false;
    f.te->display().render(puttingOff);
    EXPECT_FALSE(f.te->display().redrawnAreas().empty());
    EXPECT_NE(f.te->renderer().readPixel(int(centre.x), int(centre.y)), before);
}

}  // namespace
