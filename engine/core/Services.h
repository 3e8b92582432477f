// Objects a game attaches to its engine, at most one of each type, found again by type; the
// engine owns them without knowing their types. They are made once, when the game is installed
// on the engine, and go in reverse order of making when the engine goes (after its scene).
// A lookup walks a handful of entries and allocates nothing, so frame logic may use it.
#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() {
        while (!entries_.empty()) entries_.pop_back();
    }

    /// Makes the object of type T from `args`; a second one of the same type is an error.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        if (find<T>()) throw std::logic_error("an engine service of this type exists already");
        auto held = std::make_unique<Held<T>>(std::forward<Args>(args)...);
        T& value = held->value;
        entries_.push_back({&typeid(T), std::move(held)});
        return value;
    }

    /// The object of type T, or null when none was made.
    template <class T>
    T* find() const noexcept {
        for (const Entry& entry : entries_)
            if (*entry.type == typeid(T)) return &static_cast<Held<T>&>(*entry.held).value;
        return nullptr;
    }

    /// The object of type T; throws when none was made (the game was not installed).
    template <class T>
    T& get() const {
        if (T* value = find<T>()) return *value;
        throw std::logic_error("no engine service of this type");
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Held final : Slot {
        template <class... Args>
        explicit Held(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<Slot> held;
    };
    std::vector<Entry> entries_;
};

}  // namespace eng
