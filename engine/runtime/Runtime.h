// Starting the game: command line, SDL, the backends (native window or headless), the
// engine, the scene, then the main loop or the automation script.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/CommandLine.h"
#include "engine/scene/Engine.h"

union SDL_Event;

namespace eng {

class Harness;

/// What the game adds to the engine.
struct GameHooks {
    std::string title = "ghostroom";
    std::string version = "0.0.0";
    std::string scene = "main";
    /// Registers the game's component types and attaches its objects to the engine.
    std::function<void(Engine&)> install;
    std::function<void(Engine&, Harness&)> extendHarness;
};

/// Headless backends: an off-screen renderer, silent audio, canned HTTP, a recording URL
/// opener and the store in `dataDir`. Used by the headless mode and by tests.
Backends makeHeadlessBackends(int width, int height, const std::string& assetDir, const std::string& dataDir,
                              Log& log, const Settings& settings);

/// Initialises SDL for the engine (video, audio, events; dummy drivers when headless).
bool initSdl(bool headless, Log& log);

/// assets/settings.json with the keys of `file` (when given) over them.
Settings loadSettings(const std::string& assetDir, const std::string& file, Log& log);

/// The asset folder next to the executable, or "assets".
std::string defaultAssetDir();

/// The exit code of a game started on a data folder another game is using.
inline constexpr int kExitDataFolderInUse = 4;

/// The native loop's wait: up to `waitMs` milliseconds (kWaitForInput: without end) for a window
/// or input event, taken into `event`; false when none came or a stop was requested.
bool waitForEvent(SDL_Event& event, int waitMs);

/// Runs the game with the command line; returns the process exit code.
int runGame(int argc, const char* const* argv, const GameHooks& hooks);

}  // namespace eng
