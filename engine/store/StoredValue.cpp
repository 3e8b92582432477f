/*
 * Classifies stored values by their variant index and compares them exactly, type first.
 */
#include "engine/store/StoredValue.h"

#include <cstdint>

#include "engine/core/BitCast.h"

namespace eng {

ValueType typeOf(const StoredValue& value) {
    switch (value.index()) {
        case 0:
            return ValueType::Int;
        case 1:
            return ValueType::Float;
        default:
            return ValueType::String;
    }
}

bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    // Floats compare as raw bits, because == calls a NaN unequal to itself and 0.0 equal to -0.0.
    if (const float* x = std::get_if<float>(&a)) {
        return bitCast<std::uint32_t>(*x) == bitCast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace eng
