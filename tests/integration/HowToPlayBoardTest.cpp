// The how-to-play board in the real game: opened from the title's button, leafed through,
// closed and opened again; and on a tablet in Arabic, laid out and drawn without a missing
// picture or text.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kButton = "/Canvas/TitleUIObj/TitleUIDynamicCanvas/TitleMenuButtonObj/HowToPlayButton";
const std::string kBoard = "/Canvas/UILayer/HowToPlayBoard";

// Checks the answer of a "log" command. Lines of other levels are let through, and an error's own
// text is printed with the failure.
void expectNoErrors(const json& log) {
    for (const auto& line : log["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

// Two commands in this script are meant to fail: tapping the title button under the open board,
// and looking up the board after it is closed. --keep-going lets the script run past both, at the
// price of exit code 3 at the end.
TEST(HowToPlayBoard, OpensFromTheTitleLeafsRoundAndCloses) {
    TempDir dir;
    auto run = runScript("tap-node " + kButton +
                             "\n"
                             "wait 0.4\n"
                             "node " +
                             kBoard +
                             "/Page1\n"
                             "tap-node " +
                             kBoard +
                             "/LeftButton\n"
                             "wait 0.3\n"
                             "node " +
                             kBoard +
                             "/Page1\n"
                             "node " +
                             kBoard +
                             "/Page5\n"
                             "tap-node " +
                             kButton +
                             "\n"  // the board covers the title
                             "tap-node " +
                             kBoard +
                             "/CloseButton\n"
                             "wait 0.4\n"
                             "node " +
                             kBoard +
                             "\n"
                             "tap-node " +
                             kButton +
                             "\n"
                             "wait 0.4\n"
                             "node " +
                             kBoard +
                             "/Page1\n"
                             "log\n",
                         dir.str(), "--keep-going");
    // The checks below go by position, so the count must hold first. The answers are: open 0-1,
    // Page1 2, left 3-4, Page1 5, Page5 6, covered tap 7, close 8-9, closed board 10, reopen
    // 11-12, Page1 13, log 14.
    ASSERT_EQ(run.answers.size(), 15u) << run.raw;
    EXPECT_EQ(run.answers[2]["node"]["activeSelf"], true);
    EXPECT_EQ(run.answers[5]["node"]["activeSelf"], false);
    EXPECT_EQ(run.answers[6]["node"]["activeSelf"], true);  // left from page 1 wraps to page 5
    EXPECT_TRUE(run.answers[7].contains("error")) << run.answers[7];
    EXPECT_TRUE(run.answers[10].contains("error")) << run.answers[10];  // closed
    EXPECT_EQ(run.answers[13]["node"]["activeSelf"], true);             // a fresh board on page 1
    // These are the taps and waits whose answers are not looked at above. With --keep-going a
    // failure among them would not stop the script, so it has to be looked for here.
    for (std::size_t i : {0u, 1u, 3u, 4u, 8u, 9u, 11u, 12u})
        EXPECT_FALSE(run.answers[i].contains("error")) << i;
    expectNoErrors(run.answers[14]);
    EXPECT_EQ(run.exitCode, 3);  // the deliberate failures
}

// The five screenshots are not compared with anything: taking them makes the game draw every page,
// and whatever goes wrong on the way is expected to show as an error in the log.
TEST(HowToPlayBoard, TabletInArabicPlacesButtonsAndTipsAndDrawsEveryPage) {
    TempDir dir;
    // The language is stored by a run of its own in the same data directory, so the run under test
    // starts with the setting already saved.
    auto setup = runScript("store-set Language int 11\n", dir.str());
    ASSERT_EQ(setup.exitCode, 0) << setup.raw;
    std::string script =
        "send UIController DispHowToPlayBoard\n"
        "wait 0.1\n"
        "node " +
        kBoard +
        "/LeftButton\n"
        "node " +
        kBoard +
        "/CloseButton\n"
        "node " +
        kBoard +
        "/Page1/LocalizeObj/Text\n"
        "node " +
        kBoard + "/Page1/PageMark\n";
    // A page is captured before the tap that leaves it, so page1.png to page5.png match the pages
    // shown. The fifth tap goes past the last page and brings the board back to page 1.
    for (int page = 1; page <= 5; ++page)
        script += "screenshot " + dir.str() + "/page" + std::to_string(page) + ".png\n" + "tap-node " +
                  kBoard + "/RightButton\nwait 0.3\n";
    // The log is asked for last so that it covers the drawing of all five pages.
    script += "node " + kBoard + "/Page1\nlog\n";
    auto run = runScript(script, dir.str(), "--screen 1536x2048");
    // Without --keep-going a failed command would end the script early, so a zero exit code also
    // means that the positions used below are the right ones.
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    // Answers 0 and 1 belong to the opening and its wait, so the four node queries are 2 to 5.
    // Positions are compared exactly, which pins the tablet layout: moving a button or the page
    // mark means changing these numbers.
    EXPECT_EQ(run.answers[2]["node"]["position"], json::array({-310.0, -340.0, 0.0}));
    EXPECT_EQ(run.answers[3]["node"]["position"], json::array({0.0, -340.0, 0.0}));
    // The tip stays where the template puts it, on the board's middle line, in Arabic too.
    EXPECT_EQ(run.answers[4]["node"]["position"], json::array({115.0, 178.0, 0.0}));
    EXPECT_EQ(run.answers[5]["node"]["position"], json::array({-340.0, 390.0, 0.0}));
    // Counted from the end, the last answer is the log and the one before it is Page1, so this
    // index does not depend on how many commands the page loop adds.
    EXPECT_EQ(run.answers[run.answers.size() - 2]["node"]["activeSelf"],
              true);  // right from page 5 wraps to 1
    expectNoErrors(run.answers.back());
}

}  // namespace
