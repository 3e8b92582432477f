/*
 * Finds and clicks the close button drawn on top, and keeps the window's size as two numbers in a
 * small text file in the data folder.
 */
#include "engine/runtime/DesktopKeys.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/Display.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr const char* kWindowFile = "window.txt";
constexpr int kSmallest = 200;
constexpr int kLargest = 16384;

/// The last close button in drawing order: children are drawn after their parent and in turn,
/// so the last one met is on top.
void findTopClose(Object& object, Button*& top) {
    // Ends the walk for the whole subtree, so nothing under an inactive object is considered.
    if (!object.activeInHierarchy()) return;
    if (object.name() == "CloseButton")
        if (auto* button = object.get<Button>(); button && button->interactable() && Display::isShown(object))
            top = button;
    for (Object* child : object.children()) findTopClose(*child, top);
}

}  // namespace

bool pressCloseOfTopBoard(Scene& scene) {
    Button* top = nullptr;
    findTopClose(scene.root(), top);
    if (!top) return false;
    top->click();
    return true;
}

std::optional<WindowSize> loadWindowSize(const std::string& dataDir) {
    std::ifstream in(std::filesystem::path(dataDir) / kWindowFile);
    WindowSize size;
    // A missing file fails this read just as a malformed one does, so both mean no saved size.
    if (!(in >> size.width >> size.height)) return std::nullopt;
    auto sane = [](int v) { return v >= kSmallest && v <= kLargest; };
    if (!sane(size.width) || !sane(size.height)) return std::nullopt;
    return size;
}

void saveWindowSize(const std::string& dataDir, WindowSize size) {
    // Replaces the old size. The folder must already exist, and a failed write goes unreported.
    std::ofstream(std::filesystem::path(dataDir) / kWindowFile) << size.width << " " << size.height << "\n";
}

}  // namespace eng
