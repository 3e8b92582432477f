// The browser's decimal reader must read exactly what std::from_chars reads: the same numbers,
// the same end, the same refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Decimal.h"

namespace {

TEST(Decimal, TheScannerReadsWhatFromCharsReads) {
    const std::vector<std::string> inputs = {
        "0",      "3",    "-0.5",   "1e3",   "1E-3",     "2.5e+2", ".5",
        "5.",     "-.25", "0.0001", "1e",    "1e+",      "1.5e-x", "12ab",
        "",       "-",    "+1",     " 1",    ".",        "-.",     "e5",
        "inf",    "-inf", "nan",    "INF",   "infinity", "1e400",  "-1e400",
        "1e-400", "0x10", "1..2",   "1.2.3", "007",      "1,5",    "9007199254740993",
    };
    for (const std::string& in : inputs) {
        SCOPED_TRACE("\"" + in + "\"");
        double expected = -7, scanned = -7;
        auto a = std::from_chars(in.data(), in.data() + in.size(), expected);
        auto b = eng::scannedDecimalFromChars(in.data(), in.data() + in.size(), scanned);
        EXPECT_EQ(b.ec, a.ec);
        if (a.ec == std::errc::invalid_argument) continue;  // where it stops then is unspecified
        EXPECT_EQ(b.ptr - in.data(), a.ptr - in.data());
        if (a.ec != std::errc()) continue;
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(scanned));
        } else {
            EXPECT_EQ(scanned, expected);
        }
    }
}

}  // namespace
