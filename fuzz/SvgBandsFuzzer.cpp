// Any SVG text cut into bands for any drawn size and count of bands, then rasterised and stacked.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::cutSvgIntoBands(fuzzing::bytesOf(data, size))));
    return 0;
}
