// Any answer body for the messaging banner's switch file.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::answerLineSwitch(fuzzing::bytesOf(data, size))));
    return 0;
}
