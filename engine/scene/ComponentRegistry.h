// Component types by name, so scene data can attach them and the harness can find them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using HandlerQuery = bool (*)(std::string_view message);

    template <class T>
    void add() {
        types_[T::kTypeName] = {[] { return std::make_unique<T>(); }, &T::handles};
    }
    std::unique_ptr<Component> create(const std::string& typeName) const {
        auto it = types_.find(typeName);
        return it == types_.end() ? nullptr : it->second.create();
    }
    bool has(std::string_view typeName) const { return types_.find(typeName) != types_.end(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, type] : types_) out.push_back(name);
        return out;
    }
    /// Whether the type registered as `typeName` has a handler for `message`.
    bool handles(std::string_view typeName, std::string_view message) const {
        auto it = types_.find(typeName);
        return it != types_.end() && it->second.handles(message);
    }
    /// The registered types with a handler for `message`, by name.
    std::vector<std::string> typesHandling(std::string_view message) const {
        std::vector<std::string> out;
        for (const auto& [name, type] : types_)
            if (type.handles(message)) out.push_back(name);
        return out;
    }

private:
    struct Type {
        Factory create;
        HandlerQuery handles;
    };
    std::map<std::string, Type, std::less<>> types_;
};

}  // namespace eng
