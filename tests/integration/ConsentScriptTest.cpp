// The consent check on the real game: the form on a fresh start in a consent region, the
// title's fourth button after answering it, and none of it elsewhere or in development.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

// The tests run scripts against the game and judge it by the answers, which come back in command
// order. Runs given the same folder share what the game saved there, which is how a second start
// can know that the form was answered. The x positions of the title's buttons show how the row is
// laid out with and without the form's button.
const std::string kRow = "/Canvas/TitleUIObj/TitleUIDynamicCanvas/TitleMenuButtonObj/";

/// The answers that carry `key`, in order.
std::vector<json> withKey(const testing_support::ScriptResult& r, const char* key) {
    // Answers without the key are dropped, so an index into the result counts only the matching
    // answers, not the script's commands.
    std::vector<json> out;
    for (const json& a : r.answers)
        if (a.is_object() && a.contains(key)) out.push_back(a[key]);
    return out;
}

TEST(ConsentScript, FreshStartInAConsentRegionAsksOnceAndOffersTheFormAgain) {
    TempDir dir;
    const auto first = runScript(
        "wait 0.3\n"
        "node /Canvas/ConsentForm\n"
        "tap-node /Canvas/ConsentForm/ConsentButton\n"
        "wait 0.5\n"
        "state\n"
        "node " +
            kRow +
            "GDPRConsentFormButton\n"
            "tap-node " +
            kRow +
            "GDPRConsentFormButton\n"
            "wait 0.3\n"
            "node /Canvas/ConsentForm\n"
            "tap-node /Canvas/ConsentForm/DoNotConsentButton\n"
            "wait 0.5\n"
            "state\n",
        dir.str(), "--device-region DE");
    ASSERT_EQ(first.exitCode, 0) << first.raw;
    // In order: the form at the start, the title's button after consenting, and the form reopened
    // by that button.
    const auto nodes = withKey(first, "node");
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_TRUE(nodes[0]["active"].get<bool>());
    EXPECT_TRUE(nodes[1]["active"].get<bool>());
    EXPECT_EQ(nodes[1]["position"][0].get<float>(), 225.f);
    EXPECT_TRUE(nodes[2]["active"].get<bool>()) << "reopened from the title";
    // One state follows consenting and the other follows refusing; both flags must hold whichever
    // answer was given.
    for (const json& state : withKey(first, "state")) {
        EXPECT_TRUE(state["onGDPR"].get<bool>());
        EXPECT_TRUE(state["onDispConsentForm"].get<bool>());
    }

    // The component command is expected to fail here, and --keep-going lets the script reach the
    // node command after it.
    const auto again = runScript(
        "wait 0.3\n"
        "component ConsentFormOverlay\n"
        "node " +
            kRow + "PrivacyPolicyButton\n",
        dir.str(), "--device-region DE --keep-going");
    ASSERT_EQ(again.answers.size(), 3u) << again.raw;
    EXPECT_TRUE(again.answers[1].contains("error")) << "no form at the next start";
    EXPECT_EQ(again.answers[2]["node"]["position"][0].get<float>(), 75.f);
}

TEST(ConsentScript, NoFormOutsideTheRegionOrInDevelopment) {
    for (const char* args : {"--device-region US", "--device-region DE --dev-environment"}) {
        SCOPED_TRACE(args);
        // A fresh folder for each set of arguments, so an answer saved by an earlier run can't be
        // what keeps the form away.
        TempDir dir;
        const auto r = runScript(
            "wait 0.3\n"
            "component ConsentFormOverlay\n"
            "node " +
                kRow +
                "LanguageButton\n"
                "node " +
                kRow + "GDPRConsentFormButton\n",
            dir.str(), std::string(args) + " --keep-going");
        ASSERT_EQ(r.answers.size(), 4u) << r.raw;
        EXPECT_TRUE(r.answers[1].contains("error"));
        EXPECT_EQ(r.answers[2]["node"]["position"][0].get<float>(), -200.f);
        // activeSelf is the button's own switch, so a hidden parent could not account for the
        // false.
        EXPECT_FALSE(r.answers[3]["node"]["activeSelf"].get<bool>());
    }
}

}  // namespace
