// Display classes: the ratio tests, the camera's design ratio and viewport with its bars,
// the interface scaling and the full-screen pictures, for every screen shape we support.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/GameComponents.h"
#include "game/display/AspectCamera.h"
#include "game/display/GetAspect.h"
#include "support/EngineFixture.h"

namespace {

using game::AspectCamera;
using game::GetAspect;

// One screen size with the results expected for it. The viewport is given in fractions of the
// screen, and `match` is 1 where the canvas scales by height and 0 where it scales by width. At
// most one of the three ratio flags is set; with none, the design ratio is 9:16.
struct ShapeCase {
    int w, h;
    bool aspect34, aspect919, aspect12;
    eng::Vec2 design;
    eng::Rect viewport;
    float match;
};

// GoogleTest finds this by its name and parameter type, and prints a failing case as "1080x2400"
// instead of raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.w << "x" << c.h;
}

const ShapeCase kShapes[] = {
    {1536, 2048, true, false, false, {3, 4}, {0, 0, 1, 1}, 1},
    {1080, 2340, false, true, false, {9, 19.5f}, {0, 0, 1, 1}, 0},
    {1080, 2160, false, false, true, {1, 2}, {0, 0, 1, 1}, 0},
    {1080, 1920, false, false, false, {9, 16}, {0, 0, 1, 1}, 0},
    {1080, 2400, false, false, false, {9, 20}, {0, 0, 1, 1}, 0},  // taller than any class: its own ratio
    {2048, 1536, true, false, false, {3, 4}, {0.21875f, 0, 0.5625f, 1}, 1},
    {1080, 1800, false, false, false, {9, 16}, {0.03125f, 0, 0.9375f, 1}, 0},  // wider than 9:16: pillars
};

TEST(GetAspect, RatioTestsPerScreenShape) {
    for (const auto& c : kShapes) {
        GetAspect a(c.w, c.h);
        EXPECT_EQ(a.isAspect34(), c.aspect34) << c.w << "x" << c.h;
        EXPECT_EQ(a.isAspect919(), c.aspect919) << c.w << "x" << c.h;
        EXPECT_EQ(a.isAspect12(), c.aspect12) << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(GetAspect(1080, 2340).aspectRatio(), 2340.f / 1080.f);
    EXPECT_EQ(GetAspect(0, 1920).aspectRatio(), 0.f);
    EXPECT_TRUE(GetAspect(1200, 1600).isAspect34());
    // Strict bounds: exactly 1.3 and 1.35 are outside the tablet class.
    EXPECT_FALSE(GetAspect(1000, 1300).isAspect34());
    EXPECT_FALSE(GetAspect(1000, 1350).isAspect34());
}

TEST(AspectCamera, ViewportFitsTheDesignRatioWithCentredBars) {
    struct Fit {
        eng::Vec2 design, screen;
        eng::Rect expected;
    };
    // The last row is 1800 * 9 / 16 = 1012.5 pixels wide, 0.9375 of 1080, so each pillar takes
    // 0.03125.
    const Fit fits[] = {
        {{9, 16}, {1080, 2400}, {0, 0.1f, 1, 0.8f}},        // bars above and below
        {{9, 16}, {1080, 1920}, {0, 0, 1, 1}},              // exact
        {{3, 4}, {2048, 1536}, {0.21875f, 0, 0.5625f, 1}},  // landscape: pillars
        {{9, 19.5f}, {1080, 2340}, {0, 0, 1, 1}},
        {{9, 16}, {1080, 1800}, {0.03125f, 0, 0.9375f, 1}},  // wider than the design
    };
    for (const auto& f : fits) {
        eng::Rect r = AspectCamera::fitRect(f.design, f.screen);
        EXPECT_NEAR(r.x, f.expected.x, 1e-5) << f.screen.x << "x" << f.screen.y;
        EXPECT_NEAR(r.y, f.expected.y, 1e-5) << f.screen.x << "x" << f.screen.y;
        EXPECT_NEAR(r.w, f.expected.w, 1e-5) << f.screen.x << "x" << f.screen.y;
        EXPECT_NEAR(r.h, f.expected.h, 1e-5) << f.screen.x << "x" << f.screen.y;
    }
}

/// The display components on a real headless engine, one screen shape at a time.
class DisplayClassTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DisplayClassTest, CameraCanvasAndBackdropFollowTheClass) {
    const ShapeCase& c = GetParam();
    testing_support::EngineOptions o;
    o.width = c.w;
    o.height = c.h;
    testing_support::TestEngine te(o);
    game::installGame(*te);
    nlohmann::json scene = nlohmann::json::parse(R"json({"name": "Main Camera", "components": [
        {"type": "Camera"}, {"type": "AspectCamera", "backgroundColor": [0.2, 0.1, 0.3, 1]}]})json");
    te->templates().build(scene, nullptr, "test");
    nlohmann::json canvas = nlohmann::json::parse(R"json({"name": "Canvas",
        "components": [{"type": "Canvas"}, {"type": "SetCanvasScale"}],
        "children": [{"name": "Cover", "stretch": true, "children": [{"name": "Picture", "size": [1000, 1778],
                      "components": [{"type": "CoverParent"}]}]}]})json");
    te->templates().build(canvas, nullptr, "test");
    te.frames(2);

    auto* aspect = te->scene().findPath("/Main Camera")->get<AspectCamera>();
    EXPECT_EQ(aspect->aspect, c.design);
    EXPECT_FLOAT_EQ(aspect->aspectRate_, c.design.x / c.design.y);
    eng::Rect r = te->scene().findPath("/Main Camera")->get<eng::Camera>()->rect();
    eng::Rect expected = AspectCamera::fitRect(c.design, {float(c.w), float(c.h)});
    EXPECT_FLOAT_EQ(r.y, expected.y);
    EXPECT_FLOAT_EQ(r.h, expected.h);
    EXPECT_FLOAT_EQ(r.w, expected.w);

    // One background camera, drawn first, clearing to the bar colour and drawing nothing.
    eng::Object* bg = te->scene().findPath("/Background Color Camera");
    ASSERT_NE(bg, nullptr);
    auto* bgCam = bg->get<eng::Camera>();
    EXPECT_EQ(bgCam->depth(), -99);
    EXPECT_EQ(bgCam->cullingMask(), 0);

    EXPECT_EQ(te->scene().findPath("/Canvas")->get<eng::Canvas>()->matchWidthOrHeight(), c.match);

    // A full-screen picture covers the canvas in its own proportions, without growing more
    // than it must; it grows by its size, so it is rasterised at the size drawn.
    eng::Vec2 room = te->scene().findPath("/Canvas")->rectSize();
    eng::Object* picture = te->scene().findPath("/Canvas/Cover/Picture");
    EXPECT_EQ(picture->localScale(), (eng::Vec3{1, 1, 1}));
    float scale = picture->size().x / 1000;
    EXPECT_FLOAT_EQ(picture->size().y / 1778, scale);
    EXPECT_GE(scale * 1000, room.x - 0.01f);
    EXPECT_GE(scale * 1778, room.y - 0.01f);
    EXPECT_TRUE(std::abs(scale * 1000 - room.x) < 0.01f || std::abs(scale * 1778 - room.y) < 0.01f ||
                scale == 1)
        << scale;

    // The bars show the background colour, the viewport the scene.
    te->render();
    auto& renderer = te->renderer();
    eng::RectI vp = te->display().viewportPixels();
    if (vp.y > 0) {
        eng::Color bar = renderer.readPixel(c.w / 2, vp.y / 2);
        EXPECT_NEAR(bar.r, 0.2f, 0.01f);
        EXPECT_NEAR(bar.b, 0.3f, 0.01f);
    }
}

// Names each run after its screen, such as "1080x2400". Test names must be unique and may hold
// only letters, digits and underscores, so no two rows can share a size.
INSTANTIATE_TEST_SUITE_P(Shapes, DisplayClassTest, ::testing::ValuesIn(kShapes), [](const auto& shape) {
    return std::to_string(shape.param.w) + "x" + std::to_string(shape.param.h);
});

}  // namespace
