// The top bar's sound button: shows whether sound is on, and opens the sound board.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MenuMusicButton final : public eng::Behaviour<MenuMusicButton> {
public:
    static constexpr const char* kTypeName = "MenuMusicButton";
    static void handlers(eng::HandlerTable<MenuMusicButton>& t) {
        t.on("SetButtonImage", &MenuMusicButton::setButtonImage)
            .on("OnMusicButton", &MenuMusicButton::onMusicButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_OnImageObj", onImage_);
        r.field("m_OffImageObj", offImage_);
    }

    eng::ObjectRef onImage_;
    eng::ObjectRef offImage_;
    bool tapBusy_ = false;

    void setButtonImage();
    void onMusicButton();

protected:
    void onEnable() override { setButtonImage(); }
};

}  // namespace game
