// One wall of the room built alone in a test engine: it opens its screens from their real
// templates through its own routing, as the spots and back buttons do in the game.
#pragma once

#include <string>

#include "engine/scene/Graphics.h"
#include "support/GameFixture.h"

namespace testing_support {

class WallStand {
public:
    /// Builds the wall `tag` ("PanelWall3") with its screen parent.
    WallStand(GameEngine& g, const std::string& tag) : g_(g), tag_(tag) {
        g_.build(R"({"name": ")" + tag + R"(", "tag": ")" + tag + R"(", "components": [{"type": ")" + tag +
                 R"(", "m_CanvasParent": "Screens"}], "children": [{"name": "Screens"}]})");
    }
    /// Opens screen n through the wall and returns what the wall shows.
    eng::Object* open(int n) {
        g_->scene().sendToTag(tag_, "OnScreenButton", eng::MessageArg(n));
        g_.frames(1);
        return current();
    }
    eng::Object* current() {
        auto children = g_->scene().findPath("/" + tag_ + "/Screens")->children();
        return children.empty() ? nullptr : children.back();
    }
    std::string shown() {
        eng::Object* s = current();
        return s ? s->name() : "";
    }
    /// Sends a tap handler to the open screen, without running a frame.
    void send(const std::string& handler, int times = 1) {
        for (int i = 0; i < times; ++i) current()->sendMessage(handler);
    }
    bool active(const std::string& path) { return current()->find(path)->activeSelf(); }
    std::string picture(const std::string& path) {
        return current()->find(path)->get<eng::Image>()->picture();
    }

private:
    GameEngine& g_;
    std::string tag_;
};

}  // namespace testing_support
