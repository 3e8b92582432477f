// Every close-up's back button leads where the room's screen graph says: to the screen it came
// from, and for a puzzle whose solved view replaces it, to that view once the puzzle is solved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct BackTarget {
    int screen;
    int back;        // where back leads while the puzzle is open (or always)
    int event;       // -1: back leads to `back` whatever happened
    int solvedBack;  // where it leads once `event` is on
};

std::optional<json> backButtonOf(int screen) {
    std::ifstream in(std::filesystem::path(GHOSTROOM_ASSET_DIR) / "templates" / "screens" /
                     (std::to_string(screen) + ".json"));
    json tree = json::parse(in, nullptr, false);
    std::vector<const json*> open = {&tree};
    while (!open.empty()) {
        const json* node = open.back();
        open.pop_back();
        if (auto components = node->find("components"); components != node->end())
            for (const json& c : *components)
                if (c.value("type", "") == "BackButton") return c;
        if (auto children = node->find("children"); children != node->end())
            for (const json& child : *children) open.push_back(&child);
    }
    return std::nullopt;
}

TEST(BackTargets, EveryPuzzleScreenGoesBackAsTheScreenGraphSays) {
    const std::vector<BackTarget> graph = {
        {130, 110, 3, 131},  {140, 100, 7, 141},  {240, 200, 11, 241}, {250, 200, 16, 251},
        {270, 280, 8, 271},  {280, 260, -1, 260}, {290, 280, -1, 280}, {320, 300, 18, 321},
        {371, 370, -1, 370}, {425, 410, 22, 426}, {430, 410, 20, 431}, {445, 440, 15, 446},
    };
    for (const BackTarget& t : graph) {
        SCOPED_TRACE("screen " + std::to_string(t.screen));
        auto back = backButtonOf(t.screen);
        ASSERT_TRUE(back.has_value()) << "no back button";
        EXPECT_EQ(back->value("m_ScreenNo", 0), t.back);
        const bool followsEvent = back->value("m_UseEvent", false);
        EXPECT_EQ(followsEvent, t.event >= 0);
        if (t.event >= 0 && followsEvent) {
            EXPECT_EQ(back->value("m_EventNo", -1), t.event);
            EXPECT_EQ(back->value("m_EventScreenNo", 0), t.solvedBack);
        }
    }
}

}  // namespace
