/*
 * Sets fixed button heights on tall screens when enabled, and empties the holder of the outside
 * view when disabled.
 */
#include "game/ui/ClearLayout.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/display/GetAspect.h"

namespace game {

void ClearLayout::onEnable() {
    if (!GetAspect(engine().device()).isAspect919()) return;
    const std::pair<const eng::ObjectRef*, float> moves[] = {
        {&clearButton_, -380}, {&promoBannerButton_, 470}, {&halvoBannerButton_, -500}};
    // These are positions, not offsets, so enabling again gives the same layout.
    for (const auto& [ref, y] : moves)
        if (eng::Object* o = ref->get()) o->setLocalPosition({0, y, 0});
}

void ClearLayout::onDisable() {
    if (eng::Object* holder = outside_.get())
        for (eng::Object* view : holder->children()) scene().destroy(view);
}

}  // namespace game
