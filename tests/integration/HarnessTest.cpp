// The automation harness end to end: the game binary run headless on scripts.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::TempDir;

/// The engine's demonstration scene: a ghost to tap, a sign, a slider.
testing_support::ScriptResult runDemo(const std::string& script, const std::string& dataDir,
                                      const std::string& args = "") {
    // The caller's options follow the scene choice on the same command line, so a test can add
    // flags such as --keep-going, or a malformed option, without losing the demo scene.
    return testing_support::runScript(script, dataDir, "--scene demo " + args);
}

// The script has eleven lines, but the comment and the blank line get no answer, which leaves
// nine. The trailing comment after "frame 2" must be cut off before the arguments are read.
TEST(Harness, EveryCommandAnswersWithOneJsonLine) {
    TempDir dir;
    auto r = runDemo(
        "# a comment line\n"
        "\n"
        "frame 2   # and a trailing comment\n"
        "node /Canvas/Demo/Ghost\n"
        "component DemoBoard\n"
        "field DemoBoard m_Count\n"
        "tags CanvasUI\n"
        "store\n"
        "urls\n"
        "locale\n"
        "state\n",
        dir.str());
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    ASSERT_EQ(r.answers.size(), 9u) << r.raw;
    // Comparing the whole object also shows that a command with nothing to report adds no other
    // key beside "ok".
    EXPECT_EQ(r.answers[0], (json{{"ok", true}}));
    EXPECT_EQ(r.answers[1]["node"]["path"], "/Canvas/Demo/Ghost");
    EXPECT_EQ(r.answers[1]["node"]["picture"], "demo/ghost");
    EXPECT_EQ(r.answers[1]["node"]["active"], true);
    // The component query answers with the object that carries DemoBoard, so a script can find a
    // path from a component name.
    EXPECT_EQ(r.answers[2]["node"]["path"], "/Canvas/Demo");
    EXPECT_EQ(r.answers[3]["field"], 0);
    EXPECT_EQ(r.answers[4]["tags"], json::array({"/Canvas"}));
    EXPECT_TRUE(r.answers[5]["store"].is_object());
    EXPECT_EQ(r.answers[6]["urls"], json::array());
    EXPECT_EQ(r.answers[7]["locale"]["engine"], "en");
    EXPECT_TRUE(r.answers[8]["state"].is_object());
}

// Answers follow the script order: wait 0, screenshot 1, tap 2, wait 3, screenshot 4, node 5,
// sounds 6, call 7, field 8. The sounds are read before the handler is called directly, so the
// list holds the one tap sound, while m_Count has reached 2 by the last answer: one from the tap,
// one from the call.
TEST(Harness, TappingTheDemoGhostChangesWhatTheScreenShows) {
    TempDir dir;
    std::string before = dir.str() + "/before.png", after = dir.str() + "/after.png";
    auto r = runDemo("wait 0.2\nscreenshot " + before + "\ntap-node /Canvas/Demo/Ghost\nwait 1\nscreenshot " +
                         after +
                         "\nnode /Canvas/Demo/Sign/Counter\nsounds\ncall DemoBoard OnGhostButton\n"
                         "field DemoBoard m_Count\n",
                     dir.str(), "--screen 540x960");
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    ASSERT_EQ(r.answers.size(), 9u) << r.raw;
    EXPECT_EQ(r.answers[5]["node"]["text"], "Boo! x 1");
    EXPECT_EQ(r.answers[6]["sounds"], json::array({"PlayTapSound"}));
    EXPECT_EQ(r.answers[6]["clips"], json::array({"demo_music", "demo_chime"}));
    // The volume is written as 0.6f because JSON numbers are held as doubles: the float widens to
    // about 0.60000002, which does not equal the double 0.6 in this exact comparison.
    EXPECT_EQ(r.answers[6]["music"],
              (json{{"clip", "demo_music"}, {"playing", true}, {"muted", false}, {"volume", 0.6f}}));
    EXPECT_EQ(r.answers[8]["field"], 2);

    // The sign's text changed: compare the two screenshots over the sign.
    SDL_Surface* a = IMG_Load(before.c_str());
    SDL_Surface* b = IMG_Load(after.c_str());
    // A screenshot that was not written or cannot be decoded loads as null, so this must stop the
    // test before the sizes are read.
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, 540);
    ASSERT_EQ(a->h, 960);
    // Converting both images to one 32-bit format lets a pixel be read as a single Uint32,
    // whatever format the PNG loader chose.
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
    int changed = 0;
    // At 540 pixels for 1000 units, 330 units are about 178 pixels, which puts the sign near y =
    // 480 + 178 = 658, inside these rows. The ghost's own movement higher up stays mostly out of
    // the comparison.
    for (int y = 600; y < 700; ++y)  // the sign sits 330 units below the centre
        for (int x = 100; x < 440; ++x) {
            // The pitch is in bytes and may include padding, so the row offset is y * pitch / 4
            // pixels and not y * width.
            auto pa = static_cast<Uint32*>(ca->pixels)[y * ca->pitch / 4 + x];
            auto pb = static_cast<Uint32*>(cb->pixels)[y * cb->pitch / 4 + x];
            changed += pa != pb;
        }
    // The region holds 100 x 340 = 34000 pixels; asking for more than 500 keeps a few stray pixels
    // from passing as a new text.
    EXPECT_GT(changed, 500);
    for (SDL_Surface* s : {a, b, ca, cb}) SDL_FreeSurface(s);
}

TEST(Harness, RectGivesTheScreenBoxAroundWhereTheObjectIsDrawn) {
    // The demo canvas is 1000 units wide on the default 1080 x 1920 screen: 1.08 pixels a unit.
    // The ghost is 400 x 440 units with its centre at (-60, 120), y up from the screen's centre.
    TempDir dir;
    auto r = runDemo("frame 1\nrect /Canvas/Demo/Ghost\nwhere /Canvas/Demo/Ghost\n", dir.str());
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    const json& box = r.answers[1]["rect"];
    // The left edge is the centre minus half the width: 540 - 260 * 1.08 = 259.2. The top edge
    // adds half the height and flips the axis, since pixels count downwards: 960 - 340 * 1.08 =
    // 592.8. The size comes to 432 x 475.2 pixels.
    EXPECT_NEAR(box["x"].get<double>(), 540 + (-60 - 200) * 1.08, 0.01);
    EXPECT_NEAR(box["y"].get<double>(), 960 - (120 + 220) * 1.08, 0.01);
    EXPECT_NEAR(box["w"].get<double>(), 400 * 1.08, 0.01);
    EXPECT_NEAR(box["h"].get<double>(), 440 * 1.08, 0.01);
    EXPECT_EQ(box["drawn"], true);
    // Both commands must agree on the same point: 259.2 + 432 / 2 = 475.2 and 592.8 + 475.2 / 2 =
    // 830.4.
    const json& centre = r.answers[2]["where"];
    EXPECT_NEAR(box["x"].get<double>() + box["w"].get<double>() / 2, centre["x"].get<double>(), 0.01);
    EXPECT_NEAR(box["y"].get<double>() + box["h"].get<double>() / 2, centre["y"].get<double>(), 0.01);
}

TEST(Harness, FailedCommandsStopTheScriptUnlessToldToGoOn) {
    struct Case {
        std::string line, error;
    };
    // The rows cover unknown commands, missing or bad arguments, and well-formed commands whose
    // target is absent, not tappable or covered. The messages are compared in full, so rewording
    // one in the harness means changing it here.
    const std::vector<Case> cases = {
        {"nonsense", "unknown command: nonsense"},
        {"wait", "usage: wait SECONDS"},
        {"wait -1", "seconds must not be negative"},
        {"tap 10", "usage: tap X Y"},
        {"tap-node /Canvas/Nowhere", "no object at /Canvas/Nowhere"},
        {"rect", "usage: rect PATH"},
        {"tap-node /Canvas/Demo/Title", "nothing to tap at /Canvas/Demo/Title"},
        {"tap-node /Canvas/Demo/Volume/Fill", "covered by /Canvas/Demo/Volume"},
        {"call NoSuchComponent Handler", "no active component NoSuchComponent"},
        {"call DemoBoard NoSuchHandler", "DemoBoard has no handler NoSuchHandler"},
        {"call @NoTag DemoBoard OnGhostButton", "no active object tagged NoTag"},
        {"send CanvasUI Ping abc", "argument must be an int or a float: abc"},
        {"field DemoBoard m_Nothing", "DemoBoard has no field m_Nothing"},
        {"store-set key bool 1", "type must be int, float or string"},
        {"store-set key int 1.5", "not an int: 1.5"},
    };
    TempDir dir;
    std::string script = "frame 1\n";
    for (const auto& c : cases) script += c.line + "\n";
    script += "frame 1\n";
    // A good frame command stands at both ends, so there are two more answers than cases and case
    // i is answered at i + 1. The last one succeeding shows the script ran on, yet the exit code
    // still reports the failures.
    auto all = runDemo(script, dir.str(), "--keep-going");
    EXPECT_EQ(all.exitCode, 3);
    ASSERT_EQ(all.answers.size(), cases.size() + 2) << all.raw;
    // An answer without an "error" key reads as an empty string, so a command that wrongly
    // succeeds fails the comparison and names its script line.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(all.answers[i + 1].value("error", ""), cases[i].error) << cases[i].line;
    EXPECT_EQ(all.answers.back(), (json{{"ok", true}}));

    // Without --keep-going the failing line is still answered, but the second frame command is
    // not: two answers for three lines.
    auto first = runDemo("frame 1\nnonsense\nframe 1\n", dir.str());
    EXPECT_EQ(first.exitCode, 3);
    EXPECT_EQ(first.answers.size(), 2u);
}

// Exit code 2 sets a refused command line apart from code 3, which means that a script command
// failed. The empty answer list shows that the valid script was not started.
TEST(Harness, BadArgumentsExitWithTwo) {
    TempDir dir;
    for (const char* args : {"--screen 1080", "--screen 0x0", "--fixed-dt 0", "--bogus", "--data-dir"}) {
        auto r = runDemo("frame 1\n", dir.str(), args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_TRUE(r.answers.empty()) << args;
    }
}

// Both runs share one data directory, so the second sees what the first left on disk. Deleting a
// missing key must count as success, or the script would stop there with code 3. The whole store
// is compared, so a key added on quitting would fail the test, and 0.5 has an exact float form, so
// it needs no tolerance.
TEST(Harness, StoreWritesSurviveARestartAndQuitSavesNothingMore) {
    TempDir dir;
    auto first = runDemo(
        "store-set progress int 7\nstore-set name string \"Ghost Room\"\n"
        "store-set volume float 0.5\nstore-delete missing\nquit\nframe 1\n",
        dir.str());
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.answers.size(), 5u);  // nothing runs after quit
    auto second = runDemo("store\n", dir.str());
    ASSERT_EQ(second.answers.size(), 1u);
    EXPECT_EQ(second.answers[0]["store"], (json{{"progress", 7}, {"name", "Ghost Room"}, {"volume", 0.5}}));
}

TEST(Harness, HeadlessRunsAreDeterministic) {
    // Separate directories keep the second run from starting with anything the first one saved.
    TempDir a, b;
    // The last wait is short so that the final node query catches the ghost while its tap
    // animation is still running, where a difference in timing would show in the numbers.
    std::string script = "wait 0.7\ntap-node /Canvas/Demo/Ghost\nwait 0.13\nnode /Canvas/Demo/Ghost\n";
    auto ra = runDemo(script, a.str());
    auto rb = runDemo(script, b.str());
    ASSERT_EQ(ra.exitCode, 0);
    EXPECT_EQ(ra.answers, rb.answers);
    // Mid-punch and mid-float: the ghost is neither at rest nor at its base scale.
    EXPECT_NE(ra.answers.back()["node"]["scale"], json::array({1.0, 1.0, 1.0}));
}

}  // namespace

namespace {

TEST(Harness, TheWindowedGameShowsTheDemoInAPortraitWindow) {
    TempDir dir;
    std::string shot = dir.str() + "/window.png";
    std::string script = dir.str() + "/window.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game opens it.
    std::ofstream(script) << "wait 0.3\nscreenshot " << shot << "\nquit\n";
    // A real window on a virtual X display of desktop size.
    std::string command =
        "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' " +
        std::string(GHOSTROOM_EXE) + " --data-dir '" + dir.str() + "' --assets '" + GHOSTROOM_ASSET_DIR +
        "' --scene demo --script '" + script + "' >/dev/null 2>&1";
    // A zero status needs the virtual display to start, the game to run and the script to end
    // without a failure; output is discarded, so the status is the one clue when this fails.
    ASSERT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->h, s->w);  // portrait, scaled to fit the desktop
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // The sample lies halfway across and 40% down because the ghost sits above the middle. On a
    // 1080 x 1920 layout that is (540, 768), inside its box of 259 to 691 by 593 to 1068.
    Uint32 centre = static_cast<Uint32*>(c->pixels)[(c->h * 4 / 10) * c->pitch / 4 + c->w / 2];
    // In ARGB8888 the red channel is bits 16 to 23; a high red value is enough here to tell the
    // ghost from a dark or empty window.
    EXPECT_GT((centre >> 16) & 255, 200u);  // the white ghost in the middle
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
}

TEST(CommandLine, HelpListsEveryOptionAndTheWindowKeys) {
    std::string out;
    FILE* pipe = popen((std::string(GHOSTROOM_EXE) + " --help 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // pclose returns a wait status and not the exit code itself, so it has to be decoded before it
    // is compared.
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // The names are searched for as plain substrings of the help text, so their order and layout
    // are free to change. A new option has to be added here to be covered.
    for (const char* option : {"--headless", "--draw", "--screen", "--data-dir", "--device-language",
                               "--device-region", "--debug", "--dev-environment", "--settings", "--fixed-dt",
                               "--script", "--keep-going", "--assets", "--scene", "--seed", "F11", "Escape"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

}  // namespace
