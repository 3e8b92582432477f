// The top bar's sound button: shows whether sound is on, and opens the sound board.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MenuMusicButton final : public eng::Behaviour<MenuMusicButton> {
public:
    static constexpr const char* kTypeName = "MenuMusicButton";
    static void handlers(eng::HandlerTable<MenuMusicButton>& t) {
        t.on("SetButtonImage", &MenuMusicButton::SetButtonImage)
            .on("OnMusicButton", &MenuMusicButton::OnMusicButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_OnImageObj", m_OnImageObj);
        r.field("m_OffImageObj", m_OffImageObj);
    }

    eng::ObjectRef m_OnImageObj;
    eng::ObjectRef m_OffImageObj;
    bool m_OnButton = false;

    void SetButtonImage();
    void OnMusicButton();

protected:
    void onEnable() override { SetButtonImage(); }
};

}  // namespace game
