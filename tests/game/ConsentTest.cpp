// The consent check: the consent service's states through the controller's status table, the
// reports and their log lines, the form on screen, and the title's menu row after each report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "game/privacy/ConsentController.h"
#include "game/privacy/GDPRConsentFormButton.h"
#include "game/privacy/IosAttRequest.h"
#include "game/privacy/PrivacyPolicyButton.h"
#include "support/LiveScene.h"

namespace {

using game::ConsentController;
using testing_support::LiveScene;
using testing_support::LiveSceneOptions;
using AC = game::ApplicationController;

constexpr const char* kForm = "/Canvas/ConsentForm";
constexpr const char* kRow = "/Canvas/TitleUIObj/TitleUIDynamicCanvas/TitleMenuButtonObj";

// Holds the two flags in the order the report callback passes them. Tests build the same pair from
// onGDPR and onDispConsentForm, so a report and the game state can be compared alike.
struct Report {
    bool gdpr, form;
    friend bool operator==(Report, Report) = default;
};
// Lets the test framework print a failed comparison as, say, (1, 0) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, Report r) {
    return out << "(" << r.gdpr << ", " << r.form << ")";
}

/// The x of each title menu button that is shown, in row order.
std::vector<float> menuRow(LiveScene& s) {
    // Hidden buttons are left out, so the result shows both how many buttons are up and how they
    // are spaced.
    std::vector<float> xs;
    for (const char* name :
         {"LanguageButton", "HowToPlayButton", "PrivacyPolicyButton", "GDPRConsentFormButton"}) {
        eng::Object* button = s.node(std::string(kRow) + "/" + name);
        if (button->activeSelf()) xs.push_back(button->localPosition().x);
    }
    return xs;
}
// Three buttons stand 200 apart around 0. The fourth, the consent form's, closes the gaps to 150,
// which puts the outer ones at 225. Whole numbers like these compare exactly as floats.
const std::vector<float> kThreeButtons = {-200, 0, 200};
const std::vector<float> kFourButtons = {-225, -75, 75, 225};

// Replaces the whole file with the text as given, valid or not. The temporary stream closes at the
// end of the statement, so the file is complete before a scene starts and reads it.
void writeChoice(const std::filesystem::path& dir, const std::string& text) {
    std::ofstream(dir / "consent.json") << text;
}

// Scenes started within one test share a data folder, so starting a second one acts as the next
// launch of the game with the files the first left behind.
class ConsentTest : public ::testing::Test {
protected:
    LiveScene& start(LiveSceneOptions options = {}) {
        options.dataDir = data.str();
        // The new scene is built before the assignment drops the old one. Call scene.reset()
        // before starting again, or two scenes would work on the same folder for a moment.
        scene = std::make_unique<LiveScene>(options);
        return *scene;
    }
    // Looked up in the current scene, so the reference is good until that scene is reset.
    ConsentController& controller() {
        return *scene->node("/GameSystem/ConsentController")->get<ConsentController>();
    }
    /// Refreshes again with a callback that records every report.
    std::vector<Report>& refresh() {
        // A report can arrive in a later frame, so run some frames before reading the returned
        // vector. Reports are appended: clear the vector first when earlier ones must not count.
        controller().updateConsentInformation([this](bool gdpr, bool form) {
            reports.push_back({gdpr, form});
        });
        return reports;
    }

    // Declared before the scene so that it is destroyed after it, and the folder outlasts the game
    // using it.
    testing_support::TempDir data;
    std::unique_ptr<LiveScene> scene;
    std::vector<Report> reports;
};

TEST_F(ConsentTest, ServiceStatesGiveTheirReports) {
    struct Case {
        const char* name;
        const char* region;
        const char* stored;  // consent.json before the start, null for none
        Report report;
        const char* logLine;
        std::vector<float> row;
    };
    // Granted and denied give the same pair of trues: the report tells that consent rules apply
    // and the form can be offered, not what was answered. An empty region is treated like one
    // outside the rules.
    const Case cases[] = {
        {"obtained at start",
         "DE",
         R"({"choice": "granted"})",
         {true, true},
         "ConsentStatus = Obtained",
         kFourButtons},
        {"refused earlier is a choice too",
         "FR",
         R"({"choice": "denied"})",
         {true, true},
         "ConsentStatus = Obtained",
         kFourButtons},
        {"not required", "US", nullptr, {false, false}, "*** NO FORM ***", kThreeButtons},
        {"no region known", "", nullptr, {false, false}, "*** NO FORM ***", kThreeButtons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is shared by the rows, so the file of the row before has to go, or the rows
        // without a stored choice would find one.
        std::filesystem::remove(data.path() / "consent.json");
        if (c.stored) writeChoice(data.path(), c.stored);
        LiveScene& s = start({.region = c.region});
        EXPECT_FALSE(s.state().onGDPR || s.state().onDispConsentForm) << "the answer comes in a later frame";
        s.frames(4);
        EXPECT_EQ((Report{s.state().onGDPR, s.state().onDispConsentForm}), c.report);
        EXPECT_TRUE(s.logged(c.logLine));
        EXPECT_EQ(menuRow(s), c.row);
        EXPECT_FALSE(s.shown(kForm));
        // The startup check reported to the game's own callback. From here the test's callback is
        // used, and a second refresh must give the same answer.
        reports.clear();
        refresh();
        s.frames(4);
        EXPECT_EQ(reports, std::vector<Report>{c.report}) << "exactly one report";
        // Ends this game before the next row changes the files under it.
        scene.reset();
    }
}

// A status file that holds no readable choice (damaged, or a link, which is never followed out
// of the data folder) is no choice: the form asks again, and the answer replaces the file by a
// plain one while a link's target stays as it was.
TEST_F(ConsentTest, AnUnreadableChoiceAsksAgainAndTheAnswerReplacesIt) {
    namespace fs = std::filesystem;
    // A second folder, so that anything written through a link shows up apart from the game's own
    // data.
    testing_support::TempDir outside;
    const fs::path target = outside.path() / "elsewhere.json";
    struct Case {
        const char* name;
        // Run inside the loop once both folders are cleared, since making the files while the
        // table is built would have them wiped again.
        std::function<void()> make;
        const char* logLine;
        const char* targetAfter;  // the link target's content afterwards, null when none exists
    };
    const Case cases[] = {
        {"damaged status file", [&] { writeChoice(data.path(), "{not json"); },
         "the consent status file is damaged", nullptr},
        {"unknown choice", [&] { writeChoice(data.path(), R"({"choice": "maybe"})"); },
         "the consent status file holds an unknown choice", nullptr},
        {"a link to a choice outside the folder",
         [&] {
             std::ofstream(target) << R"({"choice": "denied"})";
             // Here the target is written first, so the link leads to a readable choice, and that
             // choice must still not be taken. The last row makes the same link with no target
             // behind it.
             fs::create_symlink(target, data.path() / "consent.json");
         },
         "the consent status file is damaged", R"({"choice": "denied"})"},
        {"a dangling link", [&] { fs::create_symlink(target, data.path() / "consent.json"); },
         "the consent status file is damaged", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes a link itself and not what it points to, which is why the target is
        // removed separately below.
        fs::remove_all(data.path());
        fs::create_directories(data.path());
        fs::remove(target);
        c.make();
        LiveScene& s = start({.region = "IT"});
        s.frames(4);
        EXPECT_TRUE(s.logged(c.logLine));
        EXPECT_TRUE(s.logged("ConsentStatus = Required"));
        ASSERT_TRUE(s.shown(kForm)) << "asked again";

        s.tap(std::string(kForm) + "/ConsentButton");
        s.frames(30);
        EXPECT_EQ((Report{s.state().onGDPR, s.state().onDispConsentForm}), (Report{true, true}));
        // is_symlink looks at the entry itself, so it would still be true if the answer had been
        // written through the link.
        EXPECT_FALSE(fs::is_symlink(data.path() / "consent.json"));
        std::ifstream file(data.path() / "consent.json");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("granted"), std::string::npos) << text;
        // The answer given is granted while the target says denied, so a write that followed the
        // link would change this text.
        if (c.targetAfter) {
            std::ifstream in(target);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.targetAfter);
        } else {
            EXPECT_FALSE(fs::exists(target)) << "nothing was made outside the data folder";
        }
        scene.reset();
    }
}

TEST_F(ConsentTest, UpdateErrorGoesToTheErrorLog) {
    // Valid JSON, but an array and not an object, which counts as damaged too.
    writeChoice(data.path(), "[]");
    LiveScene& s = start({.region = "NL"});
    s.frames(4);
    bool found = false;
    // Level and text must match on the same line; a line with this text at a lower level does not
    // count.
    for (const auto& line : s.log.since(0))
        found |= line.level == eng::LogLevel::Error && line.text == "the consent status file is damaged";
    EXPECT_TRUE(found);
}

TEST_F(ConsentTest, RequiredShowsTheFormThenReportsOnceAndReloadsSilently) {
    LiveScene& s = start({.region = "DE"});
    s.frames(4);
    ASSERT_TRUE(s.shown(kForm));
    EXPECT_TRUE(s.logged("ConsentStatus = Required"));
    // While the question is open nothing has been reported, so the flags and the three-button row
    // are as they were at the start.
    EXPECT_FALSE(s.state().onGDPR);
    EXPECT_EQ(menuRow(s), kThreeButtons);
    // Nothing below the form takes a tap while it is up.
    s->display().layout();
    // Aims at the centre of the language button, which lies under the form; whatever is hit there
    // has to belong to the form.
    EXPECT_TRUE(s->display()
                    .raycast(eng::Display::centreOnScreen(*s.node(std::string(kRow) + "/LanguageButton")))
                    ->object()
                    .isDescendantOf(s.node(kForm)));

    s.tap(std::string(kForm) + "/ConsentButton");
    s.frames(30);
    EXPECT_FALSE(s.shown(kForm));
    EXPECT_EQ((Report{s.state().onGDPR, s.state().onDispConsentForm}), (Report{true, true}));
    EXPECT_EQ(menuRow(s), kFourButtons);
    EXPECT_TRUE(s.logged("ConsentStatus = Obtained"));
    EXPECT_TRUE(controller().formOffered_);
    std::ifstream file(data.path() / "consent.json");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("granted"), std::string::npos);
    // The choice lives in its own consent.json, apart from the saved game values.
    EXPECT_FALSE(s->store().hasKey("consent")) << "the game's store holds nothing of it";
}

TEST_F(ConsentTest, DecliningIsRememberedAndTheFormStaysReachable) {
    {
        LiveScene& s = start({.region = "ES"});
        s.frames(4);
        s.tap(std::string(kForm) + "/DoNotConsentButton");
        s.frames(30);
        EXPECT_EQ(menuRow(s), kFourButtons);
        // The first game is gone before the second starts, so what the second knows of the refusal
        // comes from the data folder.
        scene.reset();
    }
    LiveScene& s = start({.region = "ES"});
    s.frames(4);
    EXPECT_FALSE(s.shown(kForm)) << "asked only once";
    EXPECT_EQ(menuRow(s), kFourButtons);
}

TEST_F(ConsentTest, ReportsArrivingInTheRoomLayOutTheTitleForItsReturn) {
    writeChoice(data.path(), R"({"choice": "granted"})");
    LiveScene& s = start({.region = "AT"});
    // Sent before the first frame, so the report arrives while the title is not on screen. The row
    // must nevertheless be right once the title returns.
    s->scene().sendToTag("UIController", "DispGamePlay");
    s.frames(4);
    EXPECT_TRUE(s.state().onDispConsentForm);
    s->scene().sendToTag("UIController", "DispTitle");
    s.frames(1);
    EXPECT_EQ(menuRow(s), kFourButtons);
}

TEST_F(ConsentTest, FormShownWhileInTheRoomSitsAboveIt) {
    LiveScene& s = start({.region = "PL"});
    s->scene().sendToTag("UIController", "DispGamePlay");
    s.frames(4);
    ASSERT_TRUE(s.shown(kForm));
    s.tap(std::string(kForm) + "/ConsentButton");
    s.frames(30);
    EXPECT_TRUE(s.state().onDispConsentForm);
    // Closing the form must leave the room on screen and not fall back to the title.
    EXPECT_TRUE(s.shown("/Canvas/Game"));
}

TEST_F(ConsentTest, TitleButtonOpensTheFormOnceAtATime) {
    writeChoice(data.path(), R"({"choice": "denied"})");
    LiveScene& s = start({.region = "SE"});
    s.frames(4);
    const std::string button = std::string(kRow) + "/GDPRConsentFormButton";
    auto* guard = s.node(button)->get<game::GDPRConsentFormButton>();
    s.tap(button);
    // Calls the handler directly, with no frame since the tap, so what stops a second form is the
    // button's busy flag.
    guard->onConsentFormButton();  // a second tap in the same moment, before the form covers it
    s.frames(4);
    // Counts by name among the children of the top objects, because a lookup by path cannot tell
    // one form from two.
    int forms = 0;
    s->scene().root().forEachChild([&](eng::Object& top) {
        top.forEachChild([&](eng::Object& o) { forms += o.name() == "ConsentForm" ? 1 : 0; });
    });
    EXPECT_EQ(forms, 1);
    EXPECT_TRUE(guard->tapBusy_);
    s.tap(std::string(kForm) + "/ConsentButton");
    s.frames(30);
    // The flag holds from the tap until the form is dismissed. Were it left set, the tap further
    // down would open nothing.
    EXPECT_FALSE(guard->tapBusy_);
    EXPECT_EQ(menuRow(s), kFourButtons) << "the button's own callback leaves the flags";
    // peek gives EOF for a missing file as well as for an empty one, so this covers both.
    EXPECT_NE(std::ifstream(data.path() / "consent.json").peek(), EOF);
    s.tap(button);
    s.frames(4);
    EXPECT_TRUE(s.shown(kForm)) << "works again after the dismissal";
}

TEST_F(ConsentTest, SceneSwitchesForceTheRegimeAndForgetTheChoice) {
    writeChoice(data.path(), R"({"choice": "granted"})");
    LiveScene& s = start({.region = "US"});
    s.frames(4);
    EXPECT_EQ(menuRow(s), kThreeButtons);
    // Brings a US player under the consent rules. The stored choice then counts, and the report
    // changes from two falses to two trues.
    controller().inEea_ = true;
    refresh();
    s.frames(4);
    EXPECT_EQ(reports, (std::vector<Report>{{true, true}}));
    // inEea_ is still on, so with the choice forgotten consent is required again: the form
    // appears, and no report comes while it waits for an answer.
    controller().resetConsent_ = true;
    reports.clear();
    refresh();
    s.frames(4);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(s.shown(kForm));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "consent.json"));
}

TEST_F(ConsentTest, RegimeSettingDecidesForEveryRegion) {
    struct Case {
        const char* regime;
        const char* region;
        bool form;
    };
    // The first two rows go against what the region alone would give; the last two leave the
    // decision to it.
    const Case cases[] = {
        {"always", "US", true}, {"never", "DE", false}, {"region", "GB", true}, {"region", "JP", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.regime) + " " + c.region);
        // No form is answered here, so no choice is stored and the rows cannot influence each
        // other.
        LiveScene& s = start({.region = c.region, .settings = {{"consentRegime", c.regime}}});
        s.frames(4);
        EXPECT_EQ(s.shown(kForm), c.form);
        scene.reset();
    }
}

TEST_F(ConsentTest, DevelopmentEnvironmentSkipsTheCheck) {
    LiveScene& s = start({.region = "DE", .devEnvironment = true});
    // More than the four frames in which the form appears elsewhere, so its absence is not mere
    // lateness.
    s.frames(10);
    EXPECT_FALSE(s.shown(kForm));
    EXPECT_FALSE(s.logged("ConsentStatus = Required"));
    EXPECT_EQ(menuRow(s), kThreeButtons);
}

TEST_F(ConsentTest, FormSpeaksTheGamesLanguage) {
    {
        LiveScene& s = start();
        // The first launch exists just to store the language. Value 1 comes out as "ja" below, and
        // save must run before the scene ends for the next launch to find it.
        s->store().setInt("Language", 1);
        s->store().save();
        scene.reset();
    }
    LiveScene& s = start({.region = "FR"});
    s.frames(4);
    ASSERT_TRUE(s.shown(kForm));
    auto* text = s.node(std::string(kForm) + "/ConsentButton/Label")->get<eng::Text>();
    EXPECT_EQ(text->shownText(), s->localization().text("privacy.consent"));
    EXPECT_EQ(s->localization().language(), "ja");
    // Guards the comparison above: if the lookup handed back the key for a missing text, both
    // sides would be equal and still wrong.
    EXPECT_NE(text->shownText(), "privacy.consent");
}

TEST_F(ConsentTest, PrivacyPolicyOpensFromTheTitleTheMenuAndTheForm) {
    LiveScene& s = start({.region = "DE"});
    s.frames(4);
    const std::string page = s->settings().string("serverBaseUrl") + "escape-games_privacy-policy";
    s.tap(std::string(kForm) + "/PolicyLink");
    // Takes the opened pages off the list, so the later check sees the title button's page alone.
    // The link leaves the form up, as its consent button is tapped next.
    EXPECT_EQ(s->urls().takeOpened(), std::vector<std::string>{page});
    s.tap(std::string(kForm) + "/ConsentButton");
    s.frames(30);
    // Drops the sounds made so far, so that any found afterwards come from the policy button.
    s->takeSoundRequests();
    s.tap(std::string(kRow) + "/PrivacyPolicyButton");
    EXPECT_EQ(s->urls().takeOpened(), std::vector<std::string>{page});
    EXPECT_TRUE(s->takeSoundRequests().empty()) << "no sound";
}

TEST(IosAttRequestTest, AnswersOnceOnTheMainThreadWherePromptsExist) {
    eng::MainThreadQueue mainThread;
    std::vector<int> answers;
    auto record = [&answers](int status) { answers.push_back(status); };

    // In this environment the answer 0 comes within the call, without a drain of the queue.
    eng::Device dev({.devEnvironment = true}, nullptr);
    game::IosAttRequest::requestTrackingAuthorization(dev, mainThread, record);
    EXPECT_EQ(answers, std::vector<int>{0}) << "at once inside the development environment";

    answers.clear();
    eng::Device desktop({.platform = "Linux"}, nullptr);
    game::IosAttRequest::requestTrackingAuthorization(desktop, mainThread, record);
    // The functions are static, so a request is remembered outside any device. Completing here
    // shows that the Linux request left no callback waiting.
    game::IosAttRequest::onRequestComplete(3);
    mainThread.drain();
    EXPECT_TRUE(answers.empty()) << "no prompt, no answer";

    eng::Device phone({.platform = "iOS"}, nullptr);
    game::IosAttRequest::requestTrackingAuthorization(phone, mainThread, record);
    // Two completions arrive from another thread for one request. The first, 3, uses up the
    // callback, so the 2 must be dropped.
    std::thread platform([] {
        game::IosAttRequest::onRequestComplete(3);
        game::IosAttRequest::onRequestComplete(2);
    });
    // Joining first means both completions have run by the check, and answers is not read while
    // the other thread could still touch it.
    platform.join();
    EXPECT_TRUE(answers.empty()) << "not on the platform's thread";
    mainThread.drain();
    // A second drain would bring out an answer that was queued twice or put back.
    mainThread.drain();
    EXPECT_EQ(answers, std::vector<int>{3});
}

}  // namespace
