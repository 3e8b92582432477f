// Libraries the game loads when it first needs them rather than at start: each brings many
// libraries of its own that a start, or a headless run, never uses.
#pragma once

#include <dlfcn.h>

#include <cstring>

namespace eng {

/// Sets `function` to the symbol `name` of `library`; false when it has none.
template <typename Function>
bool bindSymbol(void* library, const char* name, Function& function) {
    void* symbol = ::dlsym(library, name);
    if (!symbol) return false;
    static_assert(sizeof function == sizeof symbol);
    std::memcpy(&function, &symbol, sizeof function);
    return true;
}

}  // namespace eng
