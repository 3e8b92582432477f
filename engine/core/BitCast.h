// The bits of one value read as another type of the same size (std::bit_cast, which not every
// standard library we build with has yet).
#pragma once

#include <cstring>
#include <type_traits>

namespace eng {

template <typename To, typename From>
To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace eng
