// What every fuzzer does around its entry: the assets, the input as text, and a crash when the
// game breaks a promise, so libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzTargets.h"

namespace fuzzing {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void requireKept(const std::string& brokenPromise) {
    if (brokenPromise.empty()) return;
    std::fprintf(stderr, "broken promise: %s\n", brokenPromise.c_str());
    std::abort();
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzing::setAssetDir(GHOSTROOM_FUZZ_ASSET_DIR);
    return 0;
}
