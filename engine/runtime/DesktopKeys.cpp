/*
 * Finds and presses the close button of the board on top, and keeps the window's size between runs
 * as two numbers in a small text file. A size that is absent, unreadable or out of range counts as
 * none, so the caller falls back to its own default.
 */
#include "engine/runtime/DesktopKeys.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Display.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/store/SmallFile.h"

namespace eng {

namespace {

constexpr const char* kWindowFile = "window.txt";
constexpr int kSmallest = 200;
constexpr int kLargest = 16384;

/// The last close button in drawing order: children are drawn after their parent and in turn,
/// so the last one met is on top.
void findTopClose(Object& object, Button*& top) {
    // An inactive object ends the descent, so buttons below it are not considered.
    if (!object.activeInHierarchy()) return;
    if (object.name() == "CloseButton")
        if (auto* button = object.get<Button>(); button && button->interactable() && Display::isShown(object))
            top = button;
    for (Object* child : object.children()) findTopClose(*child, top);
}

std::string windowFile(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / kWindowFile).string();
}

}  // namespace

bool pressCloseOfTopBoard(Scene& scene) {
    Button* top = nullptr;
    findTopClose(scene.root(), top);
    if (!top) return false;
    // Clicked only once the walk is over, so whatever the click changes in the scene cannot
    // disturb the walk over the children.
    top->click();
    return true;
}

std::optional<WindowSize> loadWindowSize(const std::string& dataDir) {
    SmallFileRead file = readSmallFile(windowFile(dataDir), 64);
    if (!file.ok) return std::nullopt;
    std::istringstream in(file.text);
    WindowSize size;
    // "540 960" gives 540 by 960; "540" alone fails on the second number and the file is ignored.
    if (!(in >> size.width >> size.height)) return std::nullopt;
    auto sane = [](int v) { return v >= kSmallest && v <= kLargest; };
    if (!sane(size.width) || !sane(size.height)) return std::nullopt;
    return size;
}

// The size is written unchecked; the limits are applied on loading.
void saveWindowSize(const std::string& dataDir, WindowSize size, Log& log) {
    const std::string path = windowFile(dataDir);
    SmallFileWrite written =
        writeSmallFile(path, std::to_string(size.width) + " " + std::to_string(size.height) + "\n");
    if (!written.linkKeptAs.empty())
        log.error("window size: " + path +
                  " is a symbolic link, which the game does not follow; kept it as " + written.linkKeptAs);
    if (!written.ok) log.error("window size: cannot save " + path + ": " + written.error);
}

}  // namespace eng
