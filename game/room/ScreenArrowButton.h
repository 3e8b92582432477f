// An arrow inside a screen that opens a neighbouring screen of the same wall; the left and
// right arrows differ only by name.
#pragma once

#include "game/room/HideableButton.h"

namespace game {

class ScreenArrowButton : public HideableButton {
public:
    void reflect(eng::Reflector& r) override {
        r.field("m_TagName", m_TagName);
        r.field("m_ScreenNo", m_ScreenNo);
    }
    void OnButton();

    int m_TagName = 0;  // PanelWallTag
    int m_ScreenNo = 0;
};

template <class T>
void registerArrowHandlers(eng::HandlerTable<T>& t) {
    registerHideHandlers(t);
    t.on("OnButton", &T::OnButton);
}

}  // namespace game
