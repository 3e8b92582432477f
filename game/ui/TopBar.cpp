#include "game/ui/TopBar.h"

#include "engine/scene/Engine.h"
#include "game/display/RoomLayout.h"

namespace game {

void TopBar::onEnable() {
    const RoomLayout& layout = roomLayout(*this);
    float canvasHeight = parentHeight(engine(), object());
    object().setLocalPosition({0, layout.topBarY(canvasHeight), 0});
    const eng::ObjectRef* buttons[] = {&menuButton_, &musicButton_, &hintButton_};
    for (std::size_t i = 0; i < 3; ++i)
        if (eng::Object* o = buttons[i]->get()) o->setLocalPosition({layout.topBarX[i], 0, 0});
}

}  // namespace game
