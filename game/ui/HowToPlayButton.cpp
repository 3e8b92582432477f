#include "game/ui/HowToPlayButton.h"

#include "engine/scene/Engine.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Messages.h"

namespace game {

void HowToPlayButton::OnHowToPlayButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    scene().sendToTag("AudioMixerController", msg::PlayTapSound);
    auto open = [this] {
        scene().sendToTag("UIController", msg::DispHowToPlayBoard);
        m_OnButton = false;
    };
    eng::Object* image = object().find("Image");
    if (!image) {
        open();
        return;
    }
    eng::punchScale(*image, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 0).onComplete(open);
}

}  // namespace game
