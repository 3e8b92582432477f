// A picture marked opaque that covers the whole camera hides what is drawn beneath it: that is
// neither drawn nor rasterised. Anything less than a sure cover draws everything.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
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

}  // namespace
