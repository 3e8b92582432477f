// Any text as one of the game's SVG pictures, rasterised as the renderer does.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::rasteriseSvgPicture(fuzzing::bytesOf(data, size))));
    return 0;
}
