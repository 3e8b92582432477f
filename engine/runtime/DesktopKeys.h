// What the desktop build adds to the one-finger game: Escape closes the open board as its close
// button would, and the window keeps the size the player gave it.
#pragma once

#include <optional>
#include <string>

namespace eng {

class Log;
class Scene;

/// Taps the topmost shown close button (an object named "CloseButton" with a Button), the one
/// of the board opened last; false when no board is open.
bool pressCloseOfTopBoard(Scene& scene);

struct WindowSize {
    int width = 0;
    int height = 0;
};
/// The window size saved in `dataDir`, if one was saved and is sane (a link is not read).
std::optional<WindowSize> loadWindowSize(const std::string& dataDir);
/// Keeps the window size for the next start (a small file of its own, not the saved game),
/// written whole or not at all; a link in its place is moved aside, and failures logged.
void saveWindowSize(const std::string& dataDir, WindowSize size, Log& log);

}  // namespace eng
