// Object pools: templates spawned under a parent at a local position and rotation and returned
// for reuse instead of being destroyed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Reflect.h"

namespace eng {

class Engine;
class Object;

class Pool {
public:
    explicit Pool(Engine& engine) : engine_(engine) {}

    /// An active instance of `templateName` from pool `pool`, the last child of `parent` (a
    /// top-level object of the pool's own when null) at a local position and Euler rotation:
    /// a returned instance when one is free (moved under `parent`), else a new one. Null when
    /// the template cannot be built. An instance goes with its parent when that is destroyed.
    Object* spawn(const std::string& pool, const std::string& templateName, Object* parent, Vec3 position,
                  Vec3 euler);
    /// Deactivates the instance and keeps it for the next spawn. False when it is not pooled.
    bool despawn(Object* instance);
    /// Instances of a pool, in use or free.
    std::size_t size(const std::string& pool) const;

private:
    struct Instance {
        ObjectRef object;
        std::string templateName;
    };
    Object* poolRoot(const std::string& pool);

    Engine& engine_;
    std::map<std::string, std::vector<Instance>> pools_;
    std::map<std::string, ObjectRef> roots_;
};

}  // namespace eng
