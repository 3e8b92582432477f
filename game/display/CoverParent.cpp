#include "game/display/CoverParent.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace game {

void CoverParent::cover() {
    eng::Object* parent = object().parent();
    if (designSize_.x <= 0 || designSize_.y <= 0) designSize_ = object().size();
    eng::Vec2 own = designSize_;
    if (!parent || own.x <= 0 || own.y <= 0) return;
    eng::Vec2 room = parent->rectSize();
    float s = std::max({room.x / own.x, room.y / own.y, 1.0f});
    // Grown by its size rather than by a scale, the picture is rasterised at the size it is
    // drawn and stays crisp on every shape.
    eng::Vec2 grown{own.x * s, own.y * s};
    if (object().size() != grown) object().setSize(grown);
}

}  // namespace game
