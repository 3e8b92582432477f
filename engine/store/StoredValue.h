// The values the key-value store holds: ints, floats and strings, as the game's progress needs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

/// The type of a stored value. The numbers are written into save files, so they never change.
enum class ValueType { Int = 1, Float = 2, String = 3 };

/// One stored value; the alternative that is set is its type (int, float or string).
/// A key set as one type is never read as another: a key set as int is not a float.
using StoredValue = std::variant<int, float, std::string>;

/// A snapshot of keys and their values, sorted by key.
using StoredValues = std::map<std::string, StoredValue>;

/// The ValueType of the alternative that `value` holds.
ValueType typeOf(const StoredValue& value);

/// True when both hold the same type and the same bits, so -0.0 differs from 0.0 and a NaN
/// equals the same NaN: the store must keep exactly what the game set.
bool sameValue(const StoredValue& a, const StoredValue& b);

/// Changes made since the last save: a key mapped to nullopt was deleted.
struct PendingChanges {
    bool clearAll = false;  // everything on disk goes first, then `entries` apply
    std::map<std::string, std::optional<StoredValue>> entries;

    bool empty() const { return !clearAll && entries.empty(); }
};

}  // namespace eng
