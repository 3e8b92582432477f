// The title ghosts in the real game: the ghosts found in a saved game stay away from the
// title after a restart, the others come in and flee when asked.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

TEST(TitleGhosts, FoundGhostsStayAwayAndTheRestFleeToTheirExits) {
    TempDir dir;
    // Ghost 2 (event kPictureBookGhost) and ghost 6 (kColourPlateGhost) were found in the saved game.
    std::string events(30, '0');
    events[1] = events[10] = '1';
    auto first = runScript("tags TitleObake\nstore-set EventInfo string " + events + "\n", dir.str());
    ASSERT_EQ(first.exitCode, 0) << first.raw;
    ASSERT_EQ(first.answers[0]["tags"].size(), 1u) << first.raw;
    std::string layer = first.answers[0]["tags"][0];

    std::string script = "wait 1.5\nstate\n";
    for (int no = 1; no <= 6; ++no) script += "node " + layer + "/Obake" + std::to_string(no) + "\n";
    script += "send TitleObake UnDispTitleObake\nstate\nwait 2.8\n";
    for (int no : {1, 4}) script += "node " + layer + "/Obake" + std::to_string(no) + "\n";
    script += "log\n";
    auto second = runScript(script, dir.str());
    ASSERT_EQ(second.exitCode, 0) << second.raw;
    ASSERT_EQ(second.answers.size(), 14u) << second.raw;

    EXPECT_EQ(second.answers[1]["state"]["onTitleObake"], true);
    const bool shown[] = {true, false, true, true, true, false};
    for (int no = 1; no <= 6; ++no) {
        const json& node = second.answers[static_cast<std::size_t>(1 + no)]["node"];
        EXPECT_EQ(node["activeSelf"], shown[no - 1]) << "ghost " << no;
        EXPECT_EQ(node["picture"], "ghosts/ghost" + std::to_string(no));
    }
    EXPECT_EQ(second.answers[2]["node"]["position"], json::array({-247.0, 66.0, 0.0}));
    EXPECT_EQ(second.answers[5]["node"]["position"], json::array({221.0, 99.0, 0.0}));
    EXPECT_EQ(second.answers[9]["state"]["onTitleObake"], false);
    EXPECT_EQ(second.answers[11]["node"]["position"], json::array({447.0, 302.0, 0.0}));
    EXPECT_EQ(second.answers[12]["node"]["position"], json::array({-442.0, -266.0, 0.0}));
    EXPECT_EQ(second.answers[12]["node"]["rotation"], json::array({180.0, 180.0, 0.0}));
    for (const auto& line : second.answers[13]["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
