#include "game/display/CoverParent.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace game {

eng::Vec2 CoverParent::sizeToGrowFrom() const {
    return designSize_.x > 0 && designSize_.y > 0 ? designSize_ : object().size();
}

std::optional<eng::Vec2> CoverParent::coveringSize() const {
    const eng::Object* parent = object().parent();
    const eng::Vec2 own = sizeToGrowFrom();
    if (!parent || own.x <= 0 || own.y <= 0) return std::nullopt;
    const eng::Vec2 room = parent->rectSize();
    const float s = std::max({room.x / own.x, room.y / own.y, 1.0f});
    return eng::Vec2{own.x * s, own.y * s};
}

void CoverParent::cover() {
    designSize_ = sizeToGrowFrom();
    // Grown by its size rather than by a scale, the picture is rasterised at the size it is
    // drawn and stays crisp on every shape.
    if (auto grown = coveringSize(); grown && object().size() != *grown) object().setSize(*grown);
}

float CoverParent::nextWakeIn() const {
    const auto grown = coveringSize();
    return grown && object().size() != *grown ? 0 : eng::kNoWake;
}

}  // namespace game
