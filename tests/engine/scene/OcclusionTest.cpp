// A picture marked opaque that covers the whole camera hides what is drawn beneath it: that is
// neither drawn nor rasterised. Anything less than a sure cover draws everything. A camera's
// clear is left out where nothing of it would show.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/render/ForwardingRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "support/EngineFixture.h"

namespace {

// Beneath, a cover over the whole screen, and a button above it.
constexpr const char* kScene = R"({
  "name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Beneath", "size": [1100, 1900],
     "components": [{"type": "Image", "picture": "ui/room_backdrop"}]},
    {"name": "Cover", "size": [1100, 1900],
     "components": [{"type": "Image", "picture": "title/background", "opaque": true}]},
    {"name": "Above", "size": [110, 110], "position": [0, 300, 0],
     "components": [{"type": "Image", "picture": "ui/close"}]}
  ]})";

struct Case {
    const char* name;
    std::function<void(eng::Object& cover)> change;
    bool beneathDrawn;
};

TEST(Occlusion, OnlyASureCoverHidesWhatIsBeneath) {
    const Case cases[] = {
        {"an opaque picture over the whole screen", [](eng::Object&) {}, false},
        {"not marked opaque", [](eng::Object& c) { c.get<eng::Image>()->setOpaque(false); }, true},
        {"faded",
         [](eng::Object& c) {
             c.get<eng::Image>()->setColor({1, 1, 1, 0.5f});
         },
         true},
        {"smaller than the screen",
         [](eng::Object& c) {
             c.setSize({500, 500});
         },
         true},
        {"kept to its own aspect", [](eng::Object& c) { c.get<eng::Image>()->setPreserveAspect(true); },
         true},
        {"hidden", [](eng::Object& c) { c.setActive(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEngine te;
        te->templates().build(nlohmann::json::parse(kScene), nullptr, "test");
        te->scene().create("Camera")->add<eng::Camera>();
        c.change(*te->scene().findPath("/Canvas/Cover"));
        te.frames(1);
        te->render();
        const std::uint64_t made = te->renderer().stats().rasterised;
        const bool coverShown = te->scene().findPath("/Canvas/Cover")->activeSelf();
        EXPECT_EQ(made, 1u + (coverShown ? 1u : 0u) + (c.beneathDrawn ? 1u : 0u))
            << "pictures rasterised: the button above, the cover when shown, what is beneath when not hidden";
    }
}

/// Passes everything to the engine's renderer and keeps the colours it was asked to fill with.
class FillRecorder final : public eng::ForwardingRenderer {
public:
    using ForwardingRenderer::ForwardingRenderer;
    void fillRect(const eng::RectI& pixels, eng::Color color) override {
        fills.push_back(color);
        real_.fillRect(pixels, color);
    }

    std::vector<eng::Color> fills;
};

TEST(Occlusion, ACameraClearsOnlyWhereItShows) {
    const eng::Color bars{0.08f, 0.04f, 0.09f, 1};
    const eng::Color other{0.5f, 0.1f, 0.1f, 1};
    struct ClearCase {
        const char* name;
        eng::Color gameColor;
        bool coverShown;
        std::vector<eng::Color> fills;
    };
    const ClearCase cases[] = {
        {"the game's clear repeats the bars' clear", bars, false, {bars}},
        {"the game clears in its own colour", other, false, {bars, other}},
        {"an opaque cover hides the game's clear", other, true, {bars}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEngine te;
        te->templates().build(nlohmann::json::parse(kScene), nullptr, "test");
        auto* barsCamera = te->scene().create("Bars")->add<eng::Camera>();
        barsCamera->setDepth(-99);
        barsCamera->setCullingMask(0);
        barsCamera->setBackgroundColor(bars);
        te->scene().create("Camera")->add<eng::Camera>()->setBackgroundColor(c.gameColor);
        te->scene().findPath("/Canvas/Cover")->setActive(c.coverShown);
        te->scene().findPath("/Canvas/Beneath")->setActive(false);
        te.frames(1);
        FillRecorder recorder(te->renderer());
        te->display().render(recorder);
        EXPECT_EQ(recorder.fills, c.fills);
        // Whatever was left out, the screen shows the game's colour, or the cover over it.
        eng::Color corner = te->renderer().readPixel(2, 2);
        if (c.coverShown) {
            EXPECT_GT(std::abs(corner.r - other.r), 0.2f);
        } else {
            EXPECT_NEAR(corner.r, c.gameColor.r, 0.01f);
        }
    }
}

}  // namespace
