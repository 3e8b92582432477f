/*
 * Answers a tap with a sound and a swell, then asks for the language board. tapBusy_ drops further
 * taps until finishPress clears it.
 */
#include "game/locale/LanguageButton.h"

#include "engine/scene/Engine.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Messages.h"

namespace game {

void LanguageButton::reflect(eng::Reflector& r) {
    r.field("m_OnButton", tapBusy_);
}

void LanguageButton::onLanguageButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    scene().sendToTag("AudioMixerController", msg::PlayTapSound);
    eng::Object* picture = object().find("Image");
    // With no picture to swell, finishPress is called directly; otherwise tapBusy_ would stay set.
    if (!picture) {
        finishPress();
        return;
    }
    eng::punchScale(*picture, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 0).onComplete([this] { finishPress(); });
}

void LanguageButton::finishPress() {
    scene().sendToTag("UIController", msg::DispLanguageBoard);
    tapBusy_ = false;
}

}  // namespace game
