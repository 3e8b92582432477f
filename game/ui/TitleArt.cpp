/*
 * Repositions and enlarges the title art once at start when isAspect34 holds; other screens keep
 * their layout.
 */
#include "game/ui/TitleArt.h"

#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

void TitleArt::start() {
    if (!GetAspect(engine().device()).isAspect34()) return;
    object().setLocalPosition({0, 123, 0});
    if (eng::Object* image = object().find("Image")) {
        image->setLocalPosition({0, -270, 0});
        image->setSize({856, 1853});
    }
}

}  // namespace game
