// Any bytes typed or pasted as a transfer code.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::readTransferCode(fuzzing::bytesOf(data, size))));
    return 0;
}
