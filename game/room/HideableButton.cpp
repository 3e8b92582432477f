/*
 * Looks up the child picture once on awake and toggles only its image component, so the object
 * itself stays active.
 */
#include "game/room/HideableButton.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace game {

void HideableButton::awake() {
    if (eng::Object* image = object().find("Image")) m_Image = image->get<eng::Image>();
}

void HideableButton::HideButton() {
    if (m_Image) m_Image->setEnabled(false);
}

void HideableButton::UnHideButton() {
    if (m_Image) m_Image->setEnabled(true);
}

}  // namespace game
