// Switching the language on the real game: from the title's button to Arabic, then Japanese,
// and the choice is what the next start shows.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kBoard = "/Canvas/UILayer/LanguageBoard";

// Ends each command with a newline, the last one included, so the script's command k is answered
// by answers[k]. The numbers beside the commands below are these indices; inserting a command
// shifts all the later ones.
std::string lines(std::initializer_list<std::string> commands) {
    std::string script;
    for (const auto& c : commands) script += c + "\n";
    return script;
}

TEST(LanguageSwitch, ArabicThenJapaneseIsStoredAndKeptForTheNextStart) {
    TempDir dir;
    std::string buttons = kBoard + "/Panel/Buttons";
    // No wait stands between a language tap and the queries after it, so the locale, the store and
    // the check marks must have changed by the time the tap is answered. Only opening and closing
    // the board are given time.
    auto first = runScript(lines({
                               "call LanguageButton OnLanguageButton",       // 0
                               "wait 0.4",                                   // 1
                               "tags LanguageBoard",                         // 2
                               "tap-node " + buttons + "/ArabicButton",      // 3
                               "locale",                                     // 4
                               "store",                                      // 5
                               "node " + buttons + "/ArabicButton/Check",    // 6
                               "node " + buttons + "/EnglishButton/Check",   // 7
                               "tap-node " + buttons + "/JapaneseButton",    // 8
                               "locale",                                     // 9
                               "store",                                      // 10
                               "state",                                      // 11
                               "node " + buttons + "/ArabicButton/Check",    // 12
                               "tap-node " + kBoard + "/Panel/CloseButton",  // 13
                               "wait 0.3",                                   // 14
                               "tags LanguageBoard",                         // 15
                               "log",                                        // 16
                           }),
                           dir.str(), "--device-language English");
    ASSERT_EQ(first.exitCode, 0) << first.raw;
    // Guards the fixed indices below: reading past the end of a vector is undefined, so a short
    // run has to stop here.
    ASSERT_EQ(first.answers.size(), 17u) << first.raw;
    EXPECT_EQ(first.answers[2]["tags"], json::array({kBoard}));
    EXPECT_EQ(first.answers[4]["locale"]["engine"], "ar");
    EXPECT_EQ(first.answers[5]["store"]["Language"], 11);
    EXPECT_EQ(first.answers[6]["node"]["picture"], "locale/check_on");
    EXPECT_EQ(first.answers[7]["node"]["picture"], "locale/check_off");
    EXPECT_EQ(first.answers[9]["locale"]["engine"], "ja");
    // The same key held 11 after the Arabic tap, so the second choice replaces the first one in
    // the store.
    EXPECT_EQ(first.answers[10]["store"]["Language"], 1);
    EXPECT_EQ(first.answers[11]["state"]["language"], 1);
    // Asks for the node that showed check_on in answer 6, which proves that choosing Japanese
    // clears the earlier mark.
    EXPECT_EQ(first.answers[12]["node"]["picture"], "locale/check_off");
    EXPECT_EQ(first.answers[15]["tags"], json::array());
    for (const auto& line : first.answers[16]["log"]) EXPECT_NE(line["level"], "error") << line["text"];

    // Starts again on the same `dir` with the device still set to English. Getting "ja" therefore
    // shows that the stored choice wins over the device's language.
    auto second = runScript("locale\nstate\n", dir.str(), "--device-language English");
    ASSERT_EQ(second.exitCode, 0) << second.raw;
    EXPECT_EQ(second.answers[0]["locale"]["engine"], "ja");
    EXPECT_EQ(second.answers[1]["state"]["language"], 1);
}

}  // namespace
