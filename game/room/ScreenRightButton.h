// An arrow inside a screen that opens a neighbouring screen of the same wall.
#pragma once

#include "game/room/HideableButton.h"

namespace game {

class ScreenRightButton final : public eng::Behaviour<ScreenRightButton, HideableButton> {
public:
    static constexpr const char* kTypeName = "ScreenRightButton";
    static void handlers(eng::HandlerTable<ScreenRightButton>& t) {
        registerHideHandlers(t);
        t.on("OnButton", &ScreenRightButton::OnButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_TagName", m_TagName);
        r.field("m_ScreenNo", m_ScreenNo);
    }
    void OnButton();

    int m_TagName = 0;  // PanelWallTag
    int m_ScreenNo = 0;
};

}  // namespace game
