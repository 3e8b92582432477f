// Any text in any box, size, alignment and language, laid out as the Text component does.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::layOutText(fuzzing::bytesOf(data, size))));
    return 0;
}
