/*
 * Ties a component to the shared data: awake registers an action that captures this, so onDestroy
 * must remove it before the component is gone.
 */
#include "game/locale/UILocalizer.h"

#include "game/locale/LocalizationData.h"

namespace game::AutoLocalization {

LocalizationData* UILocalizer::data() {
    return LocalizationData::Entity(engine());
}

void UILocalizer::awake() {
    if (LocalizationData* d = data()) m_ActionId = d->AddUpdateAction([this] { UpdateUI(); });
    UpdateUI();
}

void UILocalizer::onDestroy() {
    // Zero means awake found no data; returning here also spares another attempt to load it.
    if (m_ActionId == 0) return;
    if (LocalizationData* d = data()) d->RemoveUpdateAction(m_ActionId);
    m_ActionId = 0;
}

}  // namespace game::AutoLocalization
