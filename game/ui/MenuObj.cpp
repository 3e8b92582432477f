/*
 * Rearranges the bar each time it is enabled, if CheckAspect34 holds for the device; otherwise the
 * scene's own placement stays.
 */
#include "game/ui/MenuObj.h"

#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

void MenuObj::onEnable() {
    if (!GetAspect(engine().device()).CheckAspect34()) return;
    object().setLocalPosition({0, 520, 0});
    const std::pair<const eng::ObjectRef*, float> buttons[] = {
        {&m_MenuButtonObj, -340}, {&m_MusicButtonObj, -240}, {&m_HintButtonObj, 340}};
    for (const auto& [ref, x] : buttons)
        if (eng::Object* o = ref->get()) o->setLocalPosition({x, 0, 0});
}

}  // namespace game
