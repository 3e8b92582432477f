// The top bar above the room: the menu, sound, album, camera and hint buttons, placed for the
// screen.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TopBar final : public eng::Behaviour<TopBar> {
public:
    static constexpr const char* kTypeName = "MenuObj";
    void reflect(eng::Reflector& r) override {
        r.field("m_MenuButtonObj", menuButton_);
        r.field("m_MusicButtonObj", musicButton_);
        r.field("m_HintButtonObj", hintButton_);
        r.field("m_AlbumButtonObj", albumButton_);
        r.field("m_CameraButtonObj", cameraButton_);
    }

    eng::ObjectRef menuButton_;
    eng::ObjectRef musicButton_;
    eng::ObjectRef hintButton_;
    eng::ObjectRef albumButton_;
    eng::ObjectRef cameraButton_;

protected:
    void onEnable() override;
};

}  // namespace game
