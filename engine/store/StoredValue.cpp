#include "engine/store/StoredValue.h"

#include <bit>
#include <cstdint>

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
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace eng
