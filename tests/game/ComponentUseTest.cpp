// Registered component types against the scene data: every game component is carried by an
// object of the main scene, the demo scene or a template, and every type the scene data names
// is registered, by the engine or by the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Graphics.h"
#include "game/GameComponents.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Component type name to the asset files whose objects carry it.
using TypeUses = std::map<std::string, std::set<std::string>>;

// As the template loader builds them: an entry naming a template is replaced by that
// template, so its own components and children are not built.
void collectEntry(const json& entry, const std::string& file, TypeUses& uses) {
    if (!entry.is_object() || entry.contains("template")) return;
    for (const auto& component : entry.value("components", json::array()))
        if (component.is_object()) uses[component.value("type", "")].insert(file);
    for (const auto& child : entry.value("children", json::array())) collectEntry(child, file, uses);
}

TypeUses typesInSceneData(const fs::path& assets) {
    TypeUses uses;
    auto read = [&](const fs::path& path) { return json::parse(std::ifstream(path)); };
    for (const char* scene : {"main", "demo"}) {
        const std::string file = std::string("scenes/") + scene + ".json";
        for (const auto& entry : read(assets / file).value("objects", json::array()))
            collectEntry(entry, file, uses);
    }
    for (const auto& entry : fs::recursive_directory_iterator(assets / "templates"))
        if (entry.path().extension() == ".json")
            collectEntry(read(entry.path()), fs::relative(entry.path(), assets).string(), uses);
    return uses;
}

std::string lines(const std::vector<std::string>& items) {
    std::string all;
    for (const auto& item : items) all += item + "\n";
    return all;
}

class ComponentUse : public ::testing::Test {
protected:
    ComponentUse() : uses(typesInSceneData(fs::path(GHOSTROOM_SOURCE_DIR) / "assets")) {
        game::registerGameComponents(gameTypes);
        eng::registerBuiltinComponents(allTypes);
        game::registerGameComponents(allTypes);
    }

    TypeUses uses;
    eng::ComponentRegistry gameTypes;
    eng::ComponentRegistry allTypes;
};

TEST_F(ComponentUse, EveryGameComponentIsCarriedBySomeSceneOrTemplate) {
    ASSERT_GT(gameTypes.names().size(), 50u) << "the game registered no components";
    std::vector<std::string> unused;
    for (const std::string& name : gameTypes.names())
        if (!uses.count(name)) unused.push_back(name);
    EXPECT_TRUE(unused.empty()) << "registered, but used by neither scene nor any template:\n"
                                << lines(unused);
}

TEST_F(ComponentUse, EveryTypeTheSceneDataNamesIsRegistered) {
    ASSERT_TRUE(uses.count("Camera") && uses.count("ApplicationController")) << "the scene data was not read";
    std::vector<std::string> unknown;
    for (const auto& [name, files] : uses)
        if (!allTypes.has(name))
            for (const std::string& file : files) unknown.push_back(file + ": \"" + name + "\"");
    EXPECT_TRUE(unknown.empty()) << "component types no one registered:\n" << lines(unknown);
}

}  // namespace
