/*
 * Moves three objects of the clear view to fixed places when the device passes CheckAspect919, and
 * otherwise leaves the layout alone.
 */
#include "game/ui/ClearObj.h"

#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

void ClearObj::onEnable() {
    if (!GetAspect(engine().device()).CheckAspect919()) return;
    // Absolute positions, not offsets, so enabling the view repeatedly does not shift anything
    // further.
    const std::pair<const eng::ObjectRef*, float> moves[] = {
        {&m_ClearButtonObj, -380}, {&m_PromoBannerButtonObj, 470}, {&m_HalvoBannerButtonObj, -500}};
    for (const auto& [ref, y] : moves)
        if (eng::Object* o = ref->get()) o->setLocalPosition({0, y, 0});
}

}  // namespace game
