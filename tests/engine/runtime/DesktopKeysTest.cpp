// The desktop additions: Escape presses the close button of the board on top, and the window
// size kept between starts.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/runtime/DesktopKeys.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "support/EngineFixture.h"

namespace {

/// A board with a close button inside its panel.
nlohmann::json board(const std::string& name, bool shown = true) {
    // The nesting matters: build() looks the button up as Panel/CloseButton below the board's own
    // name.
    nlohmann::json b = nlohmann::json::parse(R"({"children": [{"name": "Panel", "children": [
        {"name": "CloseButton", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    b["name"] = name;
    b["active"] = shown;
    return b;
}

class EscapeKey : public ::testing::Test {
protected:
    // Puts the boards on one canvas in list order, the later ones on top, and makes the close
    // button of each record its board's name in pressed.
    void build(const nlohmann::json& boards) {
        nlohmann::json canvas = {
            {"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", boards}};
        te->templates().build(canvas, nullptr, "test");
        te.frames(1);
        for (const auto& b : boards) {
            std::string name = b["name"];
            // The listener copies name, because that string ends with the loop pass while the
            // button keeps the listener.
            if (auto* close = te->scene().findPath("/Canvas/" + name + "/Panel/CloseButton"))
                close->get<eng::Button>()->addListener([this, name] { pressed.push_back(name); });
        }
    }
    testing_support::TestEngine te;
    std::vector<std::string> pressed;
};

TEST_F(EscapeKey, ClosesTheBoardOpenedLastOnly) {
    build({board("MenuBoard"), board("SoundBoard")});
    EXPECT_TRUE(eng::pressCloseOfTopBoard(te->scene()));
    // Comparing the whole list also shows that MenuBoard's button was left alone.
    EXPECT_EQ(pressed, std::vector<std::string>{"SoundBoard"});
}

TEST_F(EscapeKey, PassesOverHiddenBoardsAndDoesNothingWithoutOne) {
    build({board("MenuBoard"), board("SoundBoard", false)});
    EXPECT_TRUE(eng::pressCloseOfTopBoard(te->scene()));
    EXPECT_EQ(pressed, std::vector<std::string>{"MenuBoard"});

    // No frame runs between hiding the last shown board and the next call, so the result must
    // follow the active state at once.
    te->scene().findPath("/Canvas/MenuBoard")->setActive(false);
    pressed.clear();
    EXPECT_FALSE(eng::pressCloseOfTopBoard(te->scene()));
    EXPECT_TRUE(pressed.empty());
}

TEST(WindowSize, KeptBetweenStartsAndIgnoredWhenDamaged) {
    testing_support::TempDir dir;
    EXPECT_FALSE(eng::loadWindowSize(dir.str()));
    eng::saveWindowSize(dir.str(), {612, 1088});
    auto size = eng::loadWindowSize(dir.str());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 612);
    EXPECT_EQ(size->height, 1088);

    // In turn: an empty file, a missing height, words, a zero width, a negative height and a width
    // far too large. The temporary stream closes at the end of its statement, so the text is on
    // disk before it is loaded.
    for (const char* text : {"", "612", "wide tall", "0 1088", "612 -5", "99999 1088"}) {
        std::ofstream(dir.str() + "/window.txt") << text;
        EXPECT_FALSE(eng::loadWindowSize(dir.str())) << "'" << text << "'";
    }
}

}  // namespace
