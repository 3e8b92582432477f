// Whatever a screen shows while it is open (its pictures, the ghosts that drift or jump out,
// the glows, and the candle flames the effect controller spawns for it) is drawn inside the wall
// view, so it is clipped and moved with the room and stays under the boards and the bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/screens/EffectController.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameEngine;

std::vector<int> screenNumbers() {
    std::vector<int> out;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GHOSTROOM_ASSET_DIR) /
                                                                 "templates" / "screens")) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".json" && !stem.empty() &&
            stem.find_first_not_of("0123456789") == std::string::npos)
            out.push_back(std::stoi(stem));
    }
    return out;
}

/// Objects drawing something now that are not inside `room`.
void collectDrawnOutside(const eng::Object& at, const eng::Object* room, std::vector<std::string>& out) {
    if (!at.activeSelf() || &at == room) return;
    for (const auto& c : at.components())
        if (auto* g = dynamic_cast<const eng::Graphic*>(c.get()); g && g->enabled()) out.push_back(at.path());
    at.forEachChild([&](const eng::Object& child) { collectDrawnOutside(child, room, out); });
}

TEST(RoomEffects, EveryScreenDrawsOnlyInsideTheWallView) {
    const std::vector<int> screens = screenNumbers();
    ASSERT_FALSE(screens.empty());
    for (int n : screens) {
        SCOPED_TRACE("screen " + std::to_string(n));
        GameEngine g;
        g.state().candleStatus = {1, 1, 1};
        eng::Object* effects = g->scene().create("EffectController");
        effects->setTag("EffectController");
        effects->addComponent(std::make_unique<game::EffectController>());
        eng::Object* canvas = g.build(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Room", "position": [0, 110], "size": [1000, 860],
            "components": [{"type": "RectMask"}]}]})");
        eng::Object* room = canvas->find("Room");
        ASSERT_NE(g->scene().instantiate("screens/" + std::to_string(n), room), nullptr);
        g.frames(1);
        // The wall asks for the flames of 410; the others ask as they open.
        g->scene().sendToTag("EffectController", "DispCandleEffect410");
        g.frames(90);
        std::vector<std::string> outside;
        collectDrawnOutside(g->scene().root(), room, outside);
        std::string drawnOutside;
        for (const std::string& path : outside) drawnOutside += " " + path;
        EXPECT_TRUE(outside.empty()) << "drawn outside:" << drawnOutside;
    }
}

}  // namespace
