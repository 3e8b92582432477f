// Any text as a template and as a scene among the game's assets.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::loadTemplateText(fuzzing::bytesOf(data, size))));
    return 0;
}
