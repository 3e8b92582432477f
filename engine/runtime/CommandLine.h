// The game's command line.
#pragma once

#include <optional>
#include <string>

namespace eng {

struct RunOptions {
    bool help = false;  // print the options and stop
    bool headless = false;
    bool drawFrames = false;  // headless: draw every frame a script runs, as a window would
    int screenWidth = 0;      // 0: the default for the mode
    int screenHeight = 0;
    std::string dataDir;
    std::string deviceLanguage;
    std::string deviceRegion;  // empty: the OS's (none in headless runs)
    bool debug = false;
    bool devEnvironment = false;
    std::string settingsFile;
    float fixedDt = 1.f / 60.f;
    std::string script;  // a file, or "-" for standard input
    bool keepGoing = false;
    std::string assetDir;
    std::string scene;  // the scene to load instead of the game's own
    unsigned seed = 1;
    std::string saveJournal;  // a file that records every save as it is written (crash tests)
};

/// The options, or nullopt with `error` saying what is wrong.
std::optional<RunOptions> parseCommandLine(int argc, const char* const* argv, std::string& error);
const char* usageText();
/// The usage line and what each option does, for --help.
const char* helpText();

}  // namespace eng
