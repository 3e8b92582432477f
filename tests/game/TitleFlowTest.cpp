// The title's start group, the new-game and continue buttons with the ghosts' flight, the
// confirmation board, the menu board, the top bar's sound button and the clear view.
#include <gtest/gtest.h>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/ui/MenuBoard.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::MessageRecorder;
using Strings = std::vector<std::string>;

// The fixture puts message recorders in the place of the screen controller, the sound mixer, the
// ghost layer and the application's data holder, so a test builds just the buttons or board it
// needs and reads what they send. take() returns the messages so far and empties the recorder, so
// a later take() shows only what came after it.
class TitleTest : public ::testing::Test {
protected:
    TitleTest() {
        ui = g.recorder("UIController");
        sounds = g.recorder("AudioMixerController");
        ghosts = g.recorder("TitleObake");
        holder = g.recorder("ApplicationController");
    }
    // The component finds its three buttons by the child names given in its fields, so a renamed
    // child must be renamed in both places. Switch carries no component of its own: its handler,
    // OnMoveButton, sits on the group.
    eng::Object* titleButtons() {
        return g.build(R"json({"name": "TitleButtonObj", "components": [{"type": "TitleButtonObj",
            "m_StartButtonObj": "Start", "m_LoadButtonObj": "Load", "m_MoveButtonObj": "Switch"}],
            "children": [{"name": "Start", "components": [{"type": "StartButton"}]},
                         {"name": "Load", "components": [{"type": "LoadGameButton"}]},
                         {"name": "Switch"}]})json");
    }
    // Calls the handler by name on the component itself, so a tap gets through even when the
    // button is hidden; any refusal has to come from the handler. A missing component fails the
    // test but leaves only this helper, not the calling test.
    void tap(eng::Object* o, const char* component, const char* handler) {
        ASSERT_NE(o->componentByType(component), nullptr) << component;
        o->componentByType(component)->receive(handler, {});
    }
    // Turns seconds into frames at 60 a second. Adding a half before the cast rounds to the
    // nearest frame, so a product just under a whole number does not lose one: 0.3 s gives 18
    // frames, 2.3 s gives 138.
    void seconds(float s) { g.frames(static_cast<int>(s * 60 + 0.5f)); }

    testing_support::GameEngine g;
    MessageRecorder* ui;
    MessageRecorder* sounds;
    MessageRecorder* ghosts;
    MessageRecorder* holder;
};

TEST_F(TitleTest, TheStartGroupOffersNewGameOrContinueAndTheSwitchFlipsThem) {
    eng::Object* group = titleButtons();
    EXPECT_TRUE(group->find("Start")->activeSelf());
    EXPECT_FALSE(group->find("Load")->activeSelf());
    EXPECT_FALSE(group->find("Switch")->activeSelf());

    g.state().saveGameOn = Const::SaveGame::kSavedGame;
    // The choice between the buttons is made when the group is shown, so the saved game set above
    // takes effect through this hide and show.
    group->setActive(false);
    group->setActive(true);  // shown again: chosen afresh
    EXPECT_FALSE(group->find("Start")->activeSelf());
    EXPECT_TRUE(group->find("Load")->activeSelf());
    EXPECT_TRUE(group->find("Switch")->activeSelf());
    tap(group, "TitleButtonObj", "OnMoveButton");
    EXPECT_TRUE(group->find("Start")->activeSelf());
    EXPECT_FALSE(group->find("Load")->activeSelf());
    tap(group, "TitleButtonObj", "OnMoveButton");
    EXPECT_TRUE(group->find("Load")->activeSelf());
    EXPECT_EQ(sounds->take(), (Strings{"PlaySystemButtonTapSound", "PlaySystemButtonTapSound"}));
    // Set by hand, as if a start were under way: the switch must then neither flip the buttons nor
    // sound. The take() above has already removed the sounds of the two accepted taps.
    g.state().onStart = true;
    tap(group, "TitleButtonObj", "OnMoveButton");
    EXPECT_TRUE(group->find("Load")->activeSelf());
    EXPECT_TRUE(sounds->take().empty());
}

TEST_F(TitleTest, ANewGameWithoutGhostsStartsRightAfterThePunch) {
    eng::Object* group = titleButtons();
    g.frames(1);
    tap(group->find("Start"), "StartButton", "OnStartButton");
    // No frame has run since the tap, so the sound and the onStart flag must come from the handler
    // itself, while opening the room waits for the punch.
    EXPECT_EQ(sounds->take(), Strings{"PlayTapSound"});
    EXPECT_TRUE(g.state().onStart);
    EXPECT_TRUE(ui->take().empty());  // not before the punch ends
    seconds(0.25f);
    EXPECT_EQ(ui->take(), Strings{"DispGamePlay"});
    EXPECT_EQ(g.state().saveGameOn, 1);
    // The flag must be in the committed data as well as in memory. at() throws if the key is
    // missing, and std::get if it holds another type; either one fails the test.
    EXPECT_EQ(std::get<int>(g.store().readCommitted().at("SaveGameOn")), 1);
}

TEST_F(TitleTest, WithGhostsShownTheRoomOpensAfterTheirFlightAndTapsWaitMeanwhile) {
    eng::Object* group = titleButtons();
    // Set after the group is built, so the button has to look at the flag when it is tapped or
    // later, not when it is created.
    g.state().titleGhostsShown = true;
    g.frames(1);
    tap(group->find("Start"), "StartButton", "OnStartButton");
    seconds(0.25f);
    EXPECT_EQ(ghosts->take(), Strings{"UnDispTitleObake"});
    tap(group->find("Start"), "StartButton", "OnStartButton");  // ignored: a start is under way
    tap(group->find("Load"), "LoadGameButton", "OnLoadGameButton");
    // Together with the 0.25 s above this makes 2.55 s without a message to the screen controller.
    // The next 0.3 s reach 2.85 s, so the room must open between those two times.
    seconds(2.3f);
    EXPECT_TRUE(ui->take().empty());
    seconds(0.3f);
    EXPECT_EQ(ui->take(), Strings{"DispGamePlay"});
    // One sound for three taps: the second Start tap and the Load tap did nothing at all.
    EXPECT_EQ(sounds->take(), Strings{"PlayTapSound"});
}

TEST_F(TitleTest, ANewGameOverASavedOneAsksFirst) {
    g.state().saveGameOn = Const::SaveGame::kSavedGame;
    g.state().titleGhostsShown = true;
    eng::Object* group = titleButtons();
    g.state().saveGameOn = Const::SaveGame::kSavedGame;
    g.frames(1);
    tap(group->find("Start"), "StartButton", "OnStartButton");
    // Long enough for both the punch and the flight. The only message by then is the question, so
    // the game itself has not been opened.
    seconds(2.8f);
    EXPECT_EQ(ui->take(), Strings{"DispNewGameKakuninBoard"});
    EXPECT_EQ(ghosts->take(), Strings{"UnDispTitleObake"});
}

TEST_F(TitleTest, ContinueFollowsTheSameFlight) {
    // Set before the build, so the group already offers Load when it first shows. The ghosts' flag
    // is left alone here, and the game opens right after the punch.
    g.state().saveGameOn = Const::SaveGame::kSavedGame;
    eng::Object* group = titleButtons();
    g.frames(1);
    tap(group->find("Load"), "LoadGameButton", "OnLoadGameButton");
    seconds(0.25f);
    EXPECT_EQ(ui->take(), Strings{"DispGamePlay"});
    EXPECT_EQ(g.state().saveGameOn, 1);
    EXPECT_FALSE(g.store().hasKey("SaveGameOn"));  // continuing writes nothing
}

TEST_F(TitleTest, TheConfirmationBoardErasesAndStartsOrCancelsOnce) {
    std::string board = R"json({"name": "Kakunin", "components": [{"type": "NewGameKakuninBoard",
        "m_CheckButtonObj": "Check", "m_CloseButtonObj": "Close"}], "children": [{"name": "Check"}, {"name": "Close"}]})json";
    // Stands for the start that led to the question. Building the board must clear it, or the
    // title's buttons would go on ignoring taps after a cancel.
    g.state().onStart = true;
    eng::Object* b = g.build(board);
    EXPECT_FALSE(g.state().onStart);  // the title's buttons work again
    tap(b, "NewGameKakuninBoard", "OnCheckButton");
    // A second tap with no frame in between. The single DeleteDataProc and DispGamePlay below show
    // that the data is erased and the game opened once.
    tap(b, "NewGameKakuninBoard", "OnCheckButton");
    seconds(0.3f);
    EXPECT_EQ(holder->take(), Strings{"DeleteDataProc"});
    EXPECT_EQ(ui->take(), Strings{"DispGamePlay"});
    EXPECT_EQ(std::get<int>(g.store().readCommitted().at("SaveGameOn")), 1);
    EXPECT_TRUE(g->scene().findAllWithTag("Kakunin").empty());
    EXPECT_EQ(g->scene().findPath("/Kakunin"), nullptr);

    // The first board has removed itself from the scene, so the cancel needs a new one.
    eng::Object* again = g.build(board);
    tap(again, "NewGameKakuninBoard", "OnCloseButton");
    tap(again, "NewGameKakuninBoard", "OnCheckButton");  // a close is under way: ignored
    seconds(0.3f);
    EXPECT_EQ(ghosts->take(), Strings{"DispTitleObake"});
    // Nothing reached the data holder, so a check tapped during the close cannot erase the saved
    // game.
    EXPECT_TRUE(holder->take().empty());
    EXPECT_EQ(g->scene().findPath("/Kakunin"), nullptr);
}

// Three buttons stand 200 apart around the centre, with the hidden consent button at 0 as well.
// With four the gap is 150, and the row stays centred: -225, -75, 75, 225.
TEST_F(TitleTest, TheMenuRowMakesRoomForTheConsentButton) {
    eng::Object* root =
        g.build(R"json({"name": "TitleUIObj", "components": [{"type": "TitleUIObj"}], "children": [
        {"name": "TitleUIDynamicCanvas", "children": [{"name": "TitleMenuButtonObj", "children": [
           {"name": "LanguageButton"}, {"name": "HowToPlayButton"}, {"name": "PrivacyPolicyButton"},
           {"name": "GDPRConsentFormButton"}]}]}]})json");
    eng::Object* row = root->find("TitleUIDynamicCanvas/TitleMenuButtonObj");
    auto xs = [&] {
        std::vector<float> out;
        for (const char* n :
             {"LanguageButton", "HowToPlayButton", "PrivacyPolicyButton", "GDPRConsentFormButton"})
            out.push_back(row->find(n)->localPosition().x);
        return out;
    };
    EXPECT_EQ(xs(), (std::vector<float>{-200, 0, 200, 0}));
    EXPECT_FALSE(row->find("GDPRConsentFormButton")->activeSelf());
    g.state().onDispConsentForm = true;
    // The row was laid out before the flag changed; the message has it laid out again.
    root->sendMessage("SetTitleMunuButton");
    EXPECT_EQ(xs(), (std::vector<float>{-225, -75, 75, 225}));
    EXPECT_TRUE(row->find("GDPRConsentFormButton")->activeSelf());
}

// Uses plain TEST rather than the fixture because each case needs an engine with its own screen
// size.
TEST(TitleLayout, EachShapeHasItsPlacesEveryTimeTheTitleShows) {
    struct Case {
        int w, h;
        float letteringY, groupY, rowY;
        bool promoShown;
    };
    const Case cases[] = {{1536, 2048, 409, -380, -600, false},
                          {1080, 2340, 560, -430, -600, true},
                          {1080, 1920, 560, -380, -600, true}};
    for (const auto& c : cases) {
        testing_support::EngineOptions o;
        o.width = c.w;
        o.height = c.h;
        testing_support::GameEngine g(o);
        eng::Object* root = g.build(R"json({"name": "TitleUIObj", "components": [{"type": "TitleUIObj",
            "m_TitleTextObj": "Text", "m_TitleButtonObj": "Group", "m_TitleMenuButtonObj": "Row",
            "m_PromoBannerButtonObj": "Promo", "m_HalvoBannerButtonObj": "Maker"}], "children": [
            {"name": "Text", "position": [0, 560]}, {"name": "Group", "position": [0, -380]},
            {"name": "Row", "position": [0, -600]}, {"name": "Promo", "position": [0, 300]},
            {"name": "Maker", "position": [0, -700]}]})json");
        // Showing the title several times catches offsets that add up. On the 1080 by 2340 screen
        // the group moves from -380 to -430; a shift of -50 applied to the current place would
        // give -480 the second time.
        for (int shown = 0; shown < 3; ++shown) {
            root->setActive(false);
            root->setActive(true);
            EXPECT_EQ(root->find("Text")->localPosition().y, c.letteringY) << c.w;
            EXPECT_EQ(root->find("Group")->localPosition().y, c.groupY) << c.w;
            EXPECT_EQ(root->find("Row")->localPosition().y, c.rowY) << c.w;
            EXPECT_EQ(root->find("Promo")->activeSelf(), c.promoShown) << c.w;
        }
    }
}

TEST_F(TitleTest, TheMenuBoardShowsTheVersionAndTheDebugGroupOnlyInDebugBuilds) {
    // The three parts are single digits. 42 is read as 042 and gives 0.4.2, while 1234 keeps its
    // first three digits and gives 1.2.3.
    const std::tuple<int, int, const char*> versions[] = {{104, 7, "Ver.1.0.4 (7)"},
                                                          {120, 35, "Ver.1.2.0 (35)"},
                                                          {1234, 5, "Ver.1.2.3 (5)"},
                                                          {42, 1, "Ver.0.4.2 (1)"}};
    for (const auto& [version, build, text] : versions)
        EXPECT_EQ(game::MenuBoard::versionText(version, build), text);

    std::string board =
        R"json({"name": "Menu", "components": [{"type": "MenuBoard", "m_VersionText": "Version",
        "m_GrpDebugButtonObj": "Debug"}], "children": [{"name": "Version", "components": [{"type": "Text"}]},
        {"name": "Debug"}, {"name": "SpecialThanksButton"}]})json";
    // The debug group and the special thanks button trade places: exactly one of them is active in
    // either mode.
    for (bool debug : {false, true}) {
        g.state().onDebugMode = debug;
        g.state().versionNo = 104;
        g.state().buildNo = 7;
        eng::Object* b = g.build(board);
        g.frames(1);
        EXPECT_EQ(b->find("Version")->get<eng::Text>()->text(), "Ver.1.0.4 (7)");
        EXPECT_EQ(b->find("Debug")->activeSelf(), debug);
        EXPECT_EQ(b->find("SpecialThanksButton")->activeSelf(), !debug);
        tap(b, "MenuBoard", "OnGoTitleButton");
        tap(b, "MenuBoard", "OnLanguageButton");  // the board is already going: ignored
        // The board is gone from the scene one frame after the tap, so each pass builds its own.
        g.frames(1);
        EXPECT_EQ(ui->take(), Strings{"DispTitle"});
        EXPECT_EQ(g->scene().findPath("/Menu"), nullptr);
    }
    eng::Object* b = g.build(board);
    tap(b, "MenuBoard", "OnPrivacyPolicyButton");
    EXPECT_EQ(g->urls().takeOpened(), Strings{"https://ghostroom.example/escape-games_privacy-policy"});
    EXPECT_NE(g->scene().findPath("/Menu"), nullptr);  // stays open
}

TEST_F(TitleTest, TheTopBarSoundButtonFollowsTheSoundSwitch) {
    g.state().soundOn = Const::Sound::kSoundOn;
    eng::Object* b =
        g.build(R"json({"name": "Music", "tag": "MenuMusicButton", "components": [{"type": "MenuMusicButton",
        "m_OnImageObj": "On", "m_OffImageObj": "Off"}], "children": [{"name": "On"}, {"name": "Off"}]})json");
    EXPECT_TRUE(b->find("On")->activeSelf());
    EXPECT_FALSE(b->find("Off")->activeSelf());
    g.state().soundOn = Const::Sound::kSoundOff;
    // Changing the state does not reach the images by itself here; the message sent to the
    // button's tag makes it read the switch again.
    g->scene().sendToTag("MenuMusicButton", "SetButtonImage");
    EXPECT_FALSE(b->find("On")->activeSelf());
    EXPECT_TRUE(b->find("Off")->activeSelf());
    // A tap asks for the sound board.
    tap(b, "MenuMusicButton", "OnMusicButton");
    EXPECT_EQ(ui->take(), Strings{"DispSoundBoard"});
}

TEST_F(TitleTest, TheClearViewGoesToTheTitleOnceAndReviewsAnyNumberOfTimes) {
    eng::Object* view = g.build(R"json({"name": "Clear", "components": [{"type": "ClearButtonObj",
        "m_TitleImageObj": "Title", "m_ReviewImageObj": "Review"}], "children": [{"name": "Title"}, {"name": "Review"}]})json");
    // Each round taps twice but opens the page once, and the wait lets the punch end before the
    // next round. Four taps therefore give two openings.
    for (int i = 0; i < 2; ++i) {
        tap(view, "ClearButtonObj", "OnReviewButton");
        tap(view, "ClearButtonObj", "OnReviewButton");  // during the punch: ignored
        seconds(0.3f);
    }
    EXPECT_EQ(g->urls().takeOpened(), (Strings{"https://ghostroom.example/store/ghost-room",
                                               "https://ghostroom.example/store/ghost-room"}));
    // Empties the recorder of the review taps' sounds, so the check below counts only what
    // follows.
    sounds->take();
    tap(view, "ClearButtonObj", "OnGoTitleButton");
    seconds(0.3f);
    // The punch is over by now, yet both buttons must stay dead: going to the title locks the view
    // until it is shown again, unlike a review, which frees the buttons after its punch.
    tap(view, "ClearButtonObj", "OnGoTitleButton");
    tap(view, "ClearButtonObj", "OnReviewButton");
    seconds(0.3f);
    EXPECT_EQ(ui->take(), Strings{"DispTitleFromMenu"});
    EXPECT_EQ(sounds->take(), Strings{"PlaySystemButtonTapSound"});
    view->setActive(false);
    view->setActive(true);  // shown again: the buttons work again
    tap(view, "ClearButtonObj", "OnGoTitleButton");
    seconds(0.3f);
    EXPECT_EQ(ui->take(), Strings{"DispTitleFromMenu"});
}

}  // namespace
