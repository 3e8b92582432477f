// The top bar's menu button.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MenuButton final : public eng::Behaviour<MenuButton> {
public:
    static constexpr const char* kTypeName = "MenuButton";
    static void handlers(eng::HandlerTable<MenuButton>& t) {
        t.on("OnMenuButton", &MenuButton::onMenuButton);
    }
    // True only while onMenuButton runs, so it blocks a nested call but not a later tap.
    bool tapBusy_ = false;
    void onMenuButton();
};

}  // namespace game
