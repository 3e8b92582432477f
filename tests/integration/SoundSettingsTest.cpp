// The sound board on the real game, headless: a slider dragged in the room changes the music at
// once and is stored when the board closes, the sound switch is stored at once, and the next
// start comes back with both.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kBoard = "/Canvas/UILayer/SoundBoard";
const std::string kMusicSlider = kBoard + "/Panel/MusicSlider";

/// Runs a script and fails the test when any command did.
std::vector<json> run(const std::string& script, const TempDir& dir) {
    auto result = runScript(script, dir.str());
    EXPECT_EQ(result.exitCode, 0) << result.raw;
    return result.answers;
}

TEST(SoundSettings, ADraggedSliderIsHeardAtOnceStoredOnCloseAndBackAfterARestart) {
    TempDir dir;
    auto first =
        run("send UIController DispGamePlay\n"
            "wait 0.2\n"
            "send UIController DispSoundBoard\n"
            "wait 0.2\n"
            "sounds\n"
            "tap-node " +
                kMusicSlider +
                "\n"  // a touch in the middle of the music slider
                "node " +
                kMusicSlider +
                "\n"
                "sounds\n"
                "store\n"
                "tap-node " +
                kBoard +
                "/Panel/CloseButton\n"
                "wait 0.5\n"
                "tags AudioMixerController\n"
                "store\n"
                "sounds\n"
                "log\n",
            dir);
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first[4]["music"]["playing"], true);
    EXPECT_EQ(first[4]["music"]["volume"], 1.0);
    EXPECT_EQ(first[6]["node"]["value"], 0.5);
    EXPECT_EQ(first[7]["music"]["volume"], 0.5);  // heard while the board is still open
    EXPECT_EQ(first[7]["music"]["playing"], true);
    EXPECT_FALSE(first[8]["store"].contains("MusicVolume"));
    EXPECT_EQ(first[12]["store"]["MusicVolume"], 0.5);
    EXPECT_EQ(first[12]["store"]["EffectVolume"], 1.0);
    EXPECT_EQ(first[13]["sounds"], json::array({"PlaySystemButtonTapSound"}));
    EXPECT_EQ(first[13]["clips"], json::array({"sfx_tap_system"}));
    for (const auto& line : first[14]["log"]) EXPECT_NE(line["level"], "error") << line["text"];

    auto second =
        run("state\n"
            "sounds\n"
            "send UIController DispGamePlay\n"
            "wait 0.2\n"
            "sounds\n"
            "send UIController DispSoundBoard\n"
            "wait 0.2\n"
            "node " +
                kMusicSlider + "\n",
            dir);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[0]["state"]["musicVolume"], 0.5);
    EXPECT_EQ(second[0]["state"]["effectVolume"], 1.0);
    EXPECT_EQ(second[1]["music"]["volume"], 0.5);  // applied at start-up, before any music
    EXPECT_EQ(second[4]["music"]["playing"], true);
    EXPECT_EQ(second[4]["music"]["volume"], 0.5);
    EXPECT_EQ(second[7]["node"]["value"], 0.5);
}

TEST(SoundSettings, QuittingWithTheBoardOpenKeepsTheLastStoredVolumeButNotTheSwitch) {
    TempDir dir;
    run("store-set MusicVolume float 0.8\n"
        "send UIController DispGamePlay\n"
        "send UIController DispSoundBoard\n"
        "wait 0.2\n"
        "tap-node " +
            kMusicSlider +
            "\n"
            "tap-node " +
            kBoard +
            "/Panel/MusicButton\n"
            "quit\n",
        dir);
    auto again =
        run("state\n"
            "sounds\n"
            "send UIController DispGamePlay\n"
            "send UIController DispSoundBoard\n"
            "wait 0.2\n"
            "sounds\n"
            "node " +
                kBoard +
                "/Panel/MusicButton/OffImage\n"
                "node " +
                kBoard + "/Panel/MusicButton/OnImage\n",
            dir);
    ASSERT_EQ(again.size(), 8u);
    EXPECT_EQ(again[0]["state"]["musicVolume"], 0.8f);  // the dragged 0.5 was never stored
    EXPECT_EQ(again[0]["state"]["soundOn"], 0);         // the switch is stored as it flips
    EXPECT_EQ(again[1]["music"]["muted"], true);
    EXPECT_EQ(again[5]["music"]["muted"], true);
    EXPECT_EQ(again[6]["node"]["activeSelf"], true);
    EXPECT_EQ(again[7]["node"]["activeSelf"], false);
}

}  // namespace
