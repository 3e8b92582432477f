// The top bar's camera: snaps the wall view as it is shown (an open screen, a lock, its wheels)
// into the photo album, saves the album, flashes over the view and nudges the album button.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CameraButton final : public eng::Behaviour<CameraButton> {
public:
    static constexpr const char* kTypeName = "CameraButton";
    static void handlers(eng::HandlerTable<CameraButton>& t) {
        t.on("OnCameraButton", &CameraButton::onCameraButton);
    }
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef image_;
    eng::ObjectRef wallView_;
    eng::ObjectRef flash_;
    eng::ObjectRef albumButton_;

    void onCameraButton();

private:
    /// The wall pictures' part of the wall view on the screen, in pixels: the row under the
    /// pictures (the back button, the arrows) is left out.
    eng::RectI pictureRegion() const;
    void flash();

    bool tapBusy_ = false;
};

}  // namespace game
