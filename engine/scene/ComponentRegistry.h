// Component types by name, so scene data can attach them and the harness can find them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add() {
        factories_[T::kTypeName] = [] { return std::make_unique<T>(); };
    }
    std::unique_ptr<Component> create(const std::string& typeName) const {
        auto it = factories_.find(typeName);
        return it == factories_.end() ? nullptr : it->second();
    }
    bool has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, factory] : factories_) out.push_back(name);
        return out;
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace eng
