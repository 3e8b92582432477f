/*
 * Positions the top bar and its five buttons from the room layout each time the bar is enabled.
 */
#include "game/ui/TopBar.h"

#include "engine/scene/Engine.h"
#include "game/display/RoomLayout.h"

namespace game {

void TopBar::onEnable() {
    const RoomLayout& layout = roomLayout(*this);
    float canvasHeight = parentHeight(engine(), object());
    // The height depends on the parent canvas, so it is worked out afresh on each enable.
    object().setLocalPosition({0, layout.topBarY(canvasHeight), 0});
    // Holds pointers to the member references paired with their x; a button with no object is
    // skipped below.
    const std::pair<const eng::ObjectRef*, float> buttons[] = {{&menuButton_, layout.topBarX[0]},
                                                               {&musicButton_, layout.topBarX[1]},
                                                               {&hintButton_, layout.topBarX[2]},
                                                               {&albumButton_, layout.albumX},
                                                               {&cameraButton_, layout.cameraX}};
    for (const auto& [button, x] : buttons)
        if (eng::Object* o = button->get()) o->setLocalPosition({x, 0, 0});
}

}  // namespace game
