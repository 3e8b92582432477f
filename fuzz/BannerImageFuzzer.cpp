// Any bytes as the studio banner's downloaded picture.
#include "fuzz/FuzzerSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::requireKept(fuzzing::brokenPromise(fuzzing::answerBannerDownload(fuzzing::bytesOf(data, size))));
    return 0;
}
