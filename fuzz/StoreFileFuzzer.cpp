// Any bytes where the saved game's file should be: opened, then saved to.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::openStoreFile(fuzzing::bytesOf(data, size))));
    return 0;
}
