// The album and the haptic taps through the harness: `album` lists the photos a script snapped
// and `haptics` the pulses its taps asked for, on a desktop and on a device held in the hand.
#include <gtest/gtest.h>

#include <fstream>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const char* kScript =
    "wait 1\n"
    "tap-node /Canvas/TitleUIObj/TitleButtonObj/StartButton\n"
    "wait 3\n"
    "haptics\n"
    "tap-node /Canvas/Game/MenuObj/CameraButton\n"
    "wait 0.5\n"
    "album\n"
    "haptics\n"
    "store\n";

TEST(AlbumScript, TheHarnessReportsThePhotosAndThePulses) {
    for (bool handheld : {false, true}) {
        SCOPED_TRACE(handheld ? "in the hand" : "on a desktop");
        TempDir dir;
        const std::string settings = dir.str() + "/device.json";
        std::ofstream(settings) << json{{"handheld", handheld}}.dump();
        auto run = runScript(kScript, dir.str(), "--settings '" + settings + "'");
        ASSERT_EQ(run.exitCode, 0) << run.raw;
        ASSERT_EQ(run.answers.size(), 9u) << run.raw;
        const json photos = run.answers[6]["album"];
        ASSERT_EQ(photos.size(), 1u) << run.raw;
        EXPECT_EQ(photos[0]["width"], 400);
        EXPECT_GT(photos[0]["bytes"].get<int>(), 0);
        EXPECT_LE(photos[0]["bytes"].get<int>(), 40 * 1024);
        const json pulses = handheld ? json::array({18}) : json::array();
        EXPECT_EQ(run.answers[7]["haptics"], pulses) << "the camera's tap";
        EXPECT_TRUE(run.answers[8]["store"].contains("AlbumPhoto1"));
        EXPECT_EQ(run.answers[8]["store"]["AlbumNewest"], 1);
    }
}

}  // namespace
