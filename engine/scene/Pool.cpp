/*
 * Hands out template instances by pool name and reuses those that despawn has switched off. There
 * is no separate free list: an instance is free when its own active flag is off, and it stays
 * under its last parent meanwhile.
 */
#include "engine/scene/Pool.h"

#include <limits>

#include "engine/scene/Engine.h"

namespace eng {

Object* Pool::poolRoot(const std::string& pool) {
    ObjectRef& root = roots_[pool];
    if (!root) root = ObjectRef(engine_.scene().create("Pool " + pool));
    return root.get();
}

Object* Pool::spawn(const std::string& pool, const std::string& templateName, Object* parent, Vec3 position,
                    Vec3 euler) {
    if (!parent) parent = poolRoot(pool);
    auto& instances = pools_[pool];
    // Instances destroyed with their parent are dropped first, because the search below
    // dereferences every entry.
    std::erase_if(instances, [](const Instance& i) { return !i.object; });
    Object* object = nullptr;
    for (auto& i : instances)
        if (i.templateName == templateName && !i.object->activeSelf()) {
            object = i.object.get();
            break;
        }
    if (!object) {
        object = engine_.scene().instantiate(templateName, parent);
        if (!object) return nullptr;
        instances.push_back({ObjectRef(object), templateName});
    }
    object->setParent(parent);
    object->setSiblingIndex(std::numeric_limits<std::size_t>::max());  // drawn over its siblings
    object->setLocalPosition(position);
    object->setLocalEulerAngles(euler);
    // Activated last, so a reused instance runs onEnable with its new parent, position and
    // rotation already in place.
    object->setActive(true);
    return object;
}

bool Pool::despawn(Object* instance) {
    for (auto& [name, instances] : pools_)
        for (auto& i : instances)
            if (i.object.get() == instance) {
                instance->setActive(false);
                return true;
            }
    return false;
}

std::size_t Pool::size(const std::string& pool) const {
    auto it = pools_.find(pool);
    return it == pools_.end() ? 0 : it->second.size();
}

}  // namespace eng
