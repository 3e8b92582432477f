#include "game/ui/TopBar.h"

#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

void TopBar::onEnable() {
    if (!GetAspect(engine().device()).isAspect34()) return;
    object().setLocalPosition({0, 520, 0});
    const std::pair<const eng::ObjectRef*, float> buttons[] = {
        {&menuButton_, -340}, {&musicButton_, -240}, {&hintButton_, 340}};
    for (const auto& [ref, x] : buttons)
        if (eng::Object* o = ref->get()) o->setLocalPosition({x, 0, 0});
}

}  // namespace game
