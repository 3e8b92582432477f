/*
 * Converts the wick's tip through the object's transforms; the parent's units are reached by way
 * of the root's.
 */
#include "game/screens/CandleImage.h"

#include "engine/scene/Object.h"

namespace game {

eng::Vec2 CandleImage::wickInParent() const {
    eng::Vec2 inRoot = object().toRoot().apply(wick_);
    const eng::Object* parent = object().parent();
    return parent ? parent->toRoot().inverse().apply(inRoot) : inRoot;
}

eng::Vec2 CandleImage::wickOnScreen() const {
    return object().toScreen().apply(wick_);
}

}  // namespace game
