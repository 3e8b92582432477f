/*
 * Turns the program's arguments into a RunOptions and supplies the texts printed for a usage error
 * or for --help. parseCommandLine walks the arguments from left to right, fetching the value of an
 * option that takes one through a small lambda and passing screen sizes, frame steps and seeds to
 * strict parsers that accept a text whole or not at all. The first bad argument ends the walk with
 * a message in `error`. Nothing is opened or checked on disk here, so a wrong path shows up later,
 * in runGame.
 */
#include "engine/runtime/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Decimal.h"

namespace eng {

// An option is spelled out in three places that nothing ties together: here, in helpText and in
// the chain of parseCommandLine. It ends with a newline because runGame prints helpText straight
// after it.
const char* usageText() {
    return "usage: ghostroom [--headless] [--draw] [--screen WxH] [--data-dir DIR] [--device-language NAME]\n"
           "                 [--device-region CODE] [--debug] [--dev-environment] [--settings FILE]\n"
           "                 [--fixed-dt S] [--script FILE|-] [--keep-going] [--assets DIR] [--scene NAME]\n"
           "                 [--seed N] [--save-journal FILE]\n";
}

const char* helpText() {
    return "  --headless             no window, sound or network; time runs only by the script\n"
           "  --draw                 with --headless, draw every frame a script runs\n"
           "  --screen WxH           the screen size in pixels (default 1080x1920)\n"
           "  --data-dir DIR         where the saved game lives\n"
           "  --device-language NAME the system language by its English name (Japanese, ...)\n"
           "  --device-region CODE   the device's country (DE, JP, ...)\n"
           "  --debug                the debug tools: overlay, checkpoint skips, snapshots\n"
           "  --dev-environment      run as in development (no consent check)\n"
           "  --settings FILE        settings merged over assets/settings.json\n"
           "  --fixed-dt S           the script's fixed frame step in seconds (default 1/60)\n"
           "  --script FILE|-        run automation commands from a file or standard input\n"
           "  --keep-going           with --script, go on after a failed command\n"
           "  --assets DIR           where the game's assets are\n"
           "  --scene NAME           load another scene (demo) instead of the game\n"
           "  --seed N               the seed of the game's random numbers\n"
           "  --save-journal FILE    append every save to FILE as it is written (crash tests)\n"
           "  --help                 this text\n"
           "In the window: F11 or Alt+Enter toggles full screen, Escape closes the open board.\n";
}

namespace {

// Splits at the first 'x', so "1080x1920" gives 1080 and 1920, while "10x20x30" fails because
// "20x30" is not a whole number. w and h are written on success only.
bool parseScreen(std::string_view s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    // Copies, because strtol needs a terminating zero and would otherwise read on past the 'x'.
    std::string ws(s.substr(0, x)), hs(s.substr(x + 1));
    char* end = nullptr;
    long wl = std::strtol(ws.c_str(), &end, 10);
    // strtol leaves `end` at the first character it did not use, so anything but the final zero
    // means trailing text. An empty half, as in "x1920", would pass that test and is refused by
    // itself.
    if (ws.empty() || *end) return false;
    long hl = std::strtol(hs.c_str(), &end, 10);
    if (hs.empty() || *end) return false;
    // A number too big for long comes back from strtol as its largest value, so this range check
    // refuses it as well. It also keeps the casts to int lossless and 0 free to mean that no size
    // was given.
    if (wl < 16 || hl < 16 || wl > 8192 || hl > 8192) return false;
    w = static_cast<int>(wl);
    h = static_cast<int>(hl);
    return true;
}

// Shorter steps than this would run a script's seconds as millions of frames.
constexpr double kMinFrameStep = 0.0001;

// The number must fill the whole text: "0.02" passes, "0.02s" stops before the 's' and fails. dt
// keeps its old value on failure.
bool parseFrameStep(const std::string& s, float& dt) {
    double d = 0;
    auto [end, error] = decimalFromChars(s.data(), s.data() + s.size(), d);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return false;
    // Stated as "not inside the range" so that a NaN, which fails every comparison, is refused
    // too.
    if (!(d >= kMinFrameStep && d <= 1)) return false;
    dt = static_cast<float>(d);
    return true;
}

// Parsing into exactly 32 bits lets from_chars do the range check: 4294967295 passes and
// 4294967296 is reported as out of range. A minus sign is not accepted for an unsigned type, so
// "-1" fails instead of wrapping round.
bool parseSeed(const std::string& s, unsigned& seed) {
    std::uint32_t n = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return false;
    seed = n;
    return true;
}

}  // namespace

// A repeated option overwrites the earlier value, so the last one counts. `error` is written only
// when the result is nullopt.
std::optional<RunOptions> parseCommandLine(int argc, const char* const* argv, std::string& error) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Advances the loop's own index, so the value is not read again as an option: with "--seed
        // 7" at 1 and 2, i becomes 2 here and the loop goes on at 3. The value is taken as it
        // stands, which lets "-" through for --script.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        // Help does not cut the walk short: an unknown argument after it still ends in an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--draw") {
            o.drawFrames = true;
        } else if (arg == "--debug") {
            o.debug = true;
        } else if (arg == "--dev-environment") {
            o.devEnvironment = true;
        } else if (arg == "--keep-going") {
            o.keepGoing = true;
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!parseScreen(v, o.screenWidth, o.screenHeight)) {
                error = "--screen wants WIDTHxHEIGHT in pixels, e.g. 1080x1920";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            // Text options go straight into their field unchecked. An empty value looks the same
            // as an option not given, so runGame then picks its default folder.
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg == "--device-language") {
            if (!value(o.deviceLanguage)) return std::nullopt;
        } else if (arg == "--device-region") {
            if (!value(o.deviceRegion)) return std::nullopt;
        } else if (arg == "--settings") {
            if (!value(o.settingsFile)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(o.assetDir)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (arg == "--save-journal") {
            if (!value(o.saveJournal)) return std::nullopt;
        } else if (arg == "--fixed-dt") {
            if (!value(v)) return std::nullopt;
            if (!parseFrameStep(v, o.fixedDt)) {
                error = "--fixed-dt wants seconds from 0.0001 to 1";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseSeed(v, o.seed)) {
                error = "--seed wants a whole number from 0 to 4294967295";
                return std::nullopt;
            }
        } else {
            error = "unknown argument: " + std::string(arg);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace eng
