// The desktop additions: Escape presses the close button of the board on top, and the window
// size kept between starts.
#include <gtest/gtest.h>

#include <filesystem>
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
    // The nesting must match the path that build() looks up, /Canvas/<name>/Panel/CloseButton.
    nlohmann::json b = nlohmann::json::parse(R"({"children": [{"name": "Panel", "children": [
        {"name": "CloseButton", "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    b["name"] = name;
    b["active"] = shown;
    return b;
}

// Builds boards as children of one canvas and records which close buttons are pressed. The order
// of the list is the order of the siblings, so the last shown board counts as the one on top.
class EscapeKey : public ::testing::Test {
protected:
    void build(const nlohmann::json& boards) {
        nlohmann::json canvas = {
            {"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", boards}};
        te->templates().build(canvas, nullptr, "test");
        te.frames(1);
        for (const auto& b : boards) {
            // The name is copied into the listener, which runs long after this loop variable is
            // gone. A button that is not found gets no listener, and its press would then be
            // missing from `pressed`.
            std::string name = b["name"];
            if (auto* close = te->scene().findPath("/Canvas/" + name + "/Panel/CloseButton"))
                close->get<eng::Button>()->addListener([this, name] { pressed.push_back(name); });
        }
    }
    testing_support::TestEngine te;
    // Names in the order of the presses. Tests compare the whole list, so a second board closed by
    // the same key would show up.
    std::vector<std::string> pressed;
};

TEST_F(EscapeKey, ClosesTheBoardOpenedLastOnly) {
    build({board("MenuBoard"), board("SoundBoard")});
    EXPECT_TRUE(eng::pressCloseOfTopBoard(te->scene()));
    EXPECT_EQ(pressed, std::vector<std::string>{"SoundBoard"});
}

TEST_F(EscapeKey, PassesOverHiddenBoardsAndDoesNothingWithoutOne) {
    build({board("MenuBoard"), board("SoundBoard", false)});
    EXPECT_TRUE(eng::pressCloseOfTopBoard(te->scene()));
    EXPECT_EQ(pressed, std::vector<std::string>{"MenuBoard"});

    // With SoundBoard hidden from the start, this leaves no board to close, and the call has to
    // say so by returning false.
    te->scene().findPath("/Canvas/MenuBoard")->setActive(false);
    pressed.clear();
    EXPECT_FALSE(eng::pressCloseOfTopBoard(te->scene()));
    EXPECT_TRUE(pressed.empty());
}

TEST(WindowSize, KeptBetweenStartsAndIgnoredWhenDamaged) {
    testing_support::TempDir dir;
    eng::Log log;
    EXPECT_FALSE(eng::loadWindowSize(dir.str()));
    eng::saveWindowSize(dir.str(), {612, 1088}, log);
    EXPECT_EQ(log.errorCount(), 0u);
    auto size = eng::loadWindowSize(dir.str());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 612);
    EXPECT_EQ(size->height, 1088);

    // Nothing at all, one number, words, a zero width, a negative height and a width too large:
    // each must give no size instead of a partly read one.
    for (const char* text : {"", "612", "wide tall", "0 1088", "612 -5", "99999 1088"}) {
        // The unnamed stream replaces the former content and is closed at the end of the
        // statement, so the load below sees the finished file.
        std::ofstream(dir.str() + "/window.txt") << text;
        EXPECT_FALSE(eng::loadWindowSize(dir.str())) << "'" << text << "'";
    }
}

// A link in place of window.txt is never followed: not read, not written through, but moved
// aside with a log line, and the size goes into a plain file of the data folder.
TEST(WindowSize, ALinkInItsPlaceIsNeitherReadNorWrittenThrough) {
    struct Case {
        const char* name;
        const char* target;  // the link target's content, null for a dangling link
    };
    // The first target holds a well-formed size on purpose: a load that followed the link would
    // return 800 x 1200 and fail the check, where damaged text would be ignored either way.
    const Case cases[] = {{"link to a file outside the folder", "800 1200\n"}, {"dangling link", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two separate folders, so that the target really lies outside the data folder.
        testing_support::TempDir dir, outside;
        const std::filesystem::path target = outside.path() / "elsewhere.txt";
        if (c.target) std::ofstream(target) << c.target;
        std::filesystem::create_symlink(target, dir.path() / "window.txt");
        eng::Log log;
        log.setEcho(false);

        EXPECT_FALSE(eng::loadWindowSize(dir.str())) << "the link is not read";
        eng::saveWindowSize(dir.str(), {640, 1136}, log);

        if (c.target) {
            std::ifstream in(target);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.target)
                << "the target is unchanged";
        } else {
            EXPECT_FALSE(std::filesystem::exists(target)) << "nothing was made outside the folder";
        }
        // Asked of the entry itself, which must now be a plain file; the load after it shows that
        // the new size can be read back.
        EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "window.txt"));
        auto size = eng::loadWindowSize(dir.str());
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 640);
        int linksAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            linksAside +=
                entry.is_symlink() && entry.path().filename().string().starts_with("window.txt.broken-");
        // Exactly one, so the link was neither deleted nor moved aside twice.
        EXPECT_EQ(linksAside, 1) << "the link is kept aside";
        // Stops the test here if nothing was logged, since the next line indexes the newest log
        // line.
        ASSERT_EQ(log.errorCount(), 1u);
        EXPECT_NE(log.recent(1)[0].text.find("symbolic link"), std::string::npos);
    }
}

}  // namespace
