#include "game/display/CoverParent.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace game {

void CoverParent::cover() {
    eng::Object* parent = object().parent();
    eng::Vec2 own = object().size();
    if (!parent || own.x <= 0 || own.y <= 0) return;
    eng::Vec2 room = parent->rectSize();
    float s = std::max({room.x / own.x, room.y / own.y, 1.0f});
    if (object().localScale().x != s) object().setLocalScale({s, s, 1});
}

}  // namespace game
