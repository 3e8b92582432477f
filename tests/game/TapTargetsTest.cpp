// One finger on a phone: every button of the player's game (the main scene and every
// template, the developer's debug tools aside) is at least 110 canvas units on its short side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The comparison below is strict, so a side of exactly 110 passes.
constexpr float kSmallestSide = 110;

// Looks at the object's own components, not at its children, and an object without components has
// no button.
bool hasButton(const json& object) {
    for (const auto& c : object.value("components", json::array()))
        if (c.value("type", "") == "Button") return true;
    return false;
}

/// Buttons smaller than a fingertip, as "file: path (w x h)".
void findSmall(const json& object, const std::string& path, const std::string& file,
               std::vector<std::string>& out) {
    std::string here = path + "/" + object.value("name", "?");
    // Stretched buttons are not measured by their size field, but their children are still visited
    // below.
    if (hasButton(object) && !object.value("stretch", false)) {
        // Without a size, 100 x 100 is assumed, which is too small at scale 1 but passes at 1.2
        // (120). A mirrored button has a negative scale, hence the absolute value; a parent's
        // scale is not counted.
        json size = object.value("size", json::array({100, 100}));
        json scale = object.value("scale", json::array({1, 1, 1}));
        float w = size[0].get<float>() * std::abs(scale[0].get<float>());
        float h = size[1].get<float>() * std::abs(scale[1].get<float>());
        if (std::min(w, h) < kSmallestSide)
            out.push_back(file + ": " + here + " (" + std::to_string(int(w)) + " x " +
                          std::to_string(int(h)) + ")");
    }
    for (const auto& child : object.value("children", json::array())) findSmall(child, here, file, out);
}

TEST(TapTargets, EveryButtonOfTheGameFitsAFingertip) {
    const fs::path assets = fs::path(GHOSTROOM_SOURCE_DIR) / "assets";
    std::vector<std::string> small;
    int files = 0;
    auto check = [&](const fs::path& file) {
        json data = json::parse(std::ifstream(file));
        ++files;
        // The main scene lists its roots under "objects", while a template is a single root,
        // wrapped here so that one loop serves both.
        const json roots = data.contains("objects") ? data["objects"] : json::array({data});
        for (const auto& root : roots) findSmall(root, "", fs::relative(file, assets).string(), small);
    };
    check(assets / "scenes" / "main.json");
    for (const auto& entry : fs::recursive_directory_iterator(assets / "templates")) {
        const std::string rel = fs::relative(entry.path(), assets / "templates").string();
        // The first test is for a path that begins with "debug/"; the debug board lies among the
        // other boards and has to be named.
        bool debugTool = rel.rfind("debug/", 0) == 0 || rel == "boards/DebugUI.json";
        if (entry.path().extension() == ".json" && !debugTool) check(entry.path());
    }
    // With too few files read, the list of small buttons could be empty for the wrong reason.
    EXPECT_GT(files, 100) << "the templates were not found";
    EXPECT_TRUE(small.empty()) << [&] {
        std::string all;
        for (const auto& s : small) all += s + "\n";
        return all;
    }();
}

}  // namespace
