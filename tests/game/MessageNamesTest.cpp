// Names of messages and handlers against the handlers the game's components register: every
// action of the scene data (the main scene and every template) and every message the code
// sends (game/core/Messages.h) reaches a component that handles it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/Messages.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

/// Every template under assets/templates/, by the name the game instantiates it with.
std::vector<std::string> templateNames() {
    const fs::path root = fs::path(GHOSTROOM_ASSET_DIR) / "templates";
    std::vector<std::string> out;
    // The walk goes into subfolders, so a name keeps its folder: templates/boards/X.json becomes
    // "boards/X", with forward slashes on every platform.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".json")
            out.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    return out;
}

// Each item starts with a line break, so the result can follow a heading directly; an empty list
// gives an empty string.
std::string lines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += "\n  " + item;
    return out;
}

// Checks the object itself first, then goes down through its children. Matches are appended, so
// the caller passes an empty list.
void collectTagged(eng::Object& object, std::string_view tag, std::vector<eng::Object*>& out) {
    if (object.tag() == tag) out.push_back(&object);
    object.forEachChild([&](eng::Object& child) { collectTagged(child, tag, out); });
}

// Looks only at the object's own components: a handler on a parent or child does not count.
bool handledHere(const eng::Object& object, std::string_view message) {
    for (const auto& c : object.components())
        if (c->hasHandler(message)) return true;
    return false;
}

/// The main scene and, under one inactive holder (so none of them starts), every template.
class AllSceneData : public ::testing::Test {
protected:
    // Runs afresh before each test of the fixture. It asserts nothing itself; load errors and
    // refusals are kept in the members for the tests to judge.
    AllSceneData() {
        // The serial is taken before the load and again before each template, so each step
        // collects only the errors logged since it began.
        std::size_t serial = game.log.lastSerial();
        sceneLoaded = game->templates().loadScene("main");
        sceneErrors = errorsSince(serial);
        eng::Object* holder = game->scene().create("TemplateHolder");
        holder->setActive(false);
        for (const std::string& name : templateNames()) {
            serial = game.log.lastSerial();
            // A null result counts as a refusal, and the loop goes on so that one run names every
            // refused template.
            if (!game->scene().instantiate(name, holder)) refused.push_back(name);
            for (const auto& e : errorsSince(serial)) templateErrors.push_back(e);
        }
    }
    std::vector<std::string> errorsSince(std::size_t serial) {
        std::vector<std::string> out;
        for (const auto& l : game.log.since(serial))
            if (l.level == eng::LogLevel::Error) out.push_back(l.text);
        return out;
    }

    testing_support::GameEngine game;
    bool sceneLoaded = false;
    std::vector<std::string> sceneErrors, templateErrors, refused;
};

// No action is looked up here: the check happens while the scene and templates are built, where an
// unknown handler is an error, as MisspeltHandler below shows.
TEST_F(AllSceneData, EveryActionOfTheSceneAndOfEveryTemplateHasItsHandler) {
    EXPECT_TRUE(sceneLoaded) << "scenes/main.json:" << lines(sceneErrors);
    EXPECT_TRUE(sceneErrors.empty()) << lines(sceneErrors);
    EXPECT_TRUE(refused.empty()) << "refused templates:" << lines(refused) << lines(templateErrors);
    EXPECT_TRUE(templateErrors.empty()) << lines(templateErrors);
    // With no templates found, both lists above would be empty and the test would pass without
    // having checked one.
    EXPECT_GT(templateNames().size(), 100u);  // the walk found the templates at all
}

TEST_F(AllSceneData, EveryMessageSentFromCodeReachesAHandlerOnItsTaggedReceivers) {
    std::vector<std::string> problems;
    for (const game::msg::Route& route : game::msg::kRoutes) {
        std::string name(route.message);
        // This asks the registered component types, whatever objects the scene holds; the tagged
        // objects are checked separately below.
        if (game->components().typesHandling(route.message).empty())
            problems.push_back(name + ": no component type has the handler");
        // A route without a tag names no receivers to look up, so the type check is all it gets.
        if (route.tag.empty()) continue;
        std::vector<eng::Object*> tagged;
        collectTagged(game->scene().root(), route.tag, tagged);
        if (tagged.empty())
            problems.push_back(name + ": no object carries the tag " + std::string(route.tag));
        // Every tagged object must handle the message; one that does is not enough.
        for (eng::Object* o : tagged)
            if (!handledHere(*o, route.message))
                problems.push_back(name + ": nothing on " + o->path() + " handles it");
    }
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST(MisspeltHandler, ATemplateNamingAHandlerNobodyHasIsRefusedWithTheFileObjectAndName) {
    testing_support::GameEngine game;
    std::size_t serial = game.log.lastSerial();
    // The template comes from the string here; the path is passed along as its name and must turn
    // up in the error, as checked below.
    eng::Object* built = game->templates().build(nlohmann::json::parse(R"json({
      "name": "Board", "components": [{"type": "MenuBoard"}],
      "children": [{"name": "CloseButton", "components": [{"type": "Image"},
                    {"type": "Button", "onClick": ["..:MenuBoard.OnCloseButon"]}]}]})json"),
                                                 &game->scene().root(), "templates/boards/Misspelt.json");
    // One bad action on a child refuses the whole template, so no Board without a working button
    // is handed back.
    EXPECT_EQ(built, nullptr);
    std::vector<std::string> errors;
    for (const auto& l : game.log.since(serial))
        if (l.level == eng::LogLevel::Error) errors.push_back(l.text);
    // One mistake must give one error. This is an ASSERT because errors[0] is read next, which
    // needs an entry.
    ASSERT_EQ(errors.size(), 1u) << lines(errors);
    for (const char* part : {"templates/boards/Misspelt.json", "/Board/CloseButton", "OnCloseButon"})
        EXPECT_NE(errors[0].find(part), std::string::npos) << part << " not in: " << errors[0];
}

}  // namespace
