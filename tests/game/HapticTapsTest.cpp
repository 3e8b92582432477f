// Haptic taps: the switch starts on for a device held in the hand and off on a desktop, the
// sound board's switch turns it over and stores it, and every tap on an interface or puzzle
// button pulses exactly while it is on, whatever the sound switch says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/Const.h"
#include "game/sound/TapPulse.h"
#include "support/LiveScene.h"

namespace {

using testing_support::LiveScene;
using testing_support::LiveSceneOptions;
namespace Key = game::Const::StoreKey;

// The switch lies on the sound board, so it can be tapped only after DispSoundBoard has opened
// that board.
constexpr const char* kSwitch = "/Canvas/UILayer/SoundBoard/Panel/HapticsButton";
constexpr const char* kRightArrow = "/Canvas/Game/PanelWallCanvas/MoveButtons/RightButton";

// Games given the same dataDir share their stored settings, which is how a restart is played
// through.
LiveSceneOptions deviceOptions(bool handheld, const std::string& dataDir = "") {
    LiveSceneOptions o;
    o.settings = {{"handheld", handheld}};
    o.dataDir = dataDir;
    return o;
}

// Leaves the title by the load button if it is shown and by the start button otherwise, so it
// serves a first start and a restart alike. Pulses up to here are thrown away, so a test counts
// only its own.
void startGame(LiveScene& game) {
    game->keepSoundLog(true);
    game.frames(60);
    const std::string load = "/Canvas/TitleUIObj/TitleButtonObj/LoadButton";
    game.tap(game.shown(load) ? load : "/Canvas/TitleUIObj/TitleButtonObj/StartButton");
    game.frames(180);
    game->haptics().takePulses();
}

// Turns the switch over by real taps and checks that its picture changes; it works from either
// side, because the old state is read first.
void tapTheSwitch(LiveScene& game) {
    game->scene().sendToTag("UIController", "DispSoundBoard");
    game.frames(5);
    const bool wasOn = game.shown(std::string(kSwitch) + "/OnImage");
    game.tap(kSwitch);
    EXPECT_NE(game.shown(std::string(kSwitch) + "/OnImage"), wasOn) << "the switch shows its new side";
    game.tap("/Canvas/UILayer/SoundBoard/Panel/CloseButton");
    game.frames(30);
}

TEST(HapticTaps, TheSwitchStartsOnInTheHandAndOffOnADesktop) {
    for (bool handheld : {false, true}) {
        LiveScene game(deviceOptions(handheld));
        EXPECT_EQ(game.state().hapticsOn, handheld ? 1 : 0) << (handheld ? "in the hand" : "on a desktop");
        EXPECT_FALSE(game->store().readCommitted().contains(Key::HapticsOn)) << "a default is not stored";
    }
}

TEST(HapticTaps, TheSwitchIsStoredAndComesBackAfterARestart) {
    // The first game ends with its scope, so the next one has to read the choice from the folder.
    // dir is declared first and outlives all three games.
    testing_support::TempDir dir;
    {
        LiveScene game(deviceOptions(false, dir.str()));
        startGame(game);
        tapTheSwitch(game);
        EXPECT_EQ(game.state().hapticsOn, 1);
        EXPECT_EQ(std::get<int>(game->store().readCommitted().at(Key::HapticsOn)), 1);
    }
    LiveScene desktop(deviceOptions(false, dir.str()));
    EXPECT_EQ(desktop.state().hapticsOn, 1) << "the stored switch wins over the device's default";
    startGame(desktop);
    tapTheSwitch(desktop);
    EXPECT_EQ(std::get<int>(desktop->store().readCommitted().at(Key::HapticsOn)), 0);
    // A phone starts with the switch on, so the 0 can come only from the store.
    LiveScene phone(deviceOptions(true, dir.str()));
    EXPECT_EQ(phone.state().hapticsOn, 0) << "turned off stays off in the hand too";
}

TEST(HapticTaps, TapsPulseExactlyWhileTheSwitchIsOn) {
    LiveScene game(deviceOptions(false));
    startGame(game);
    struct Tap {
        const char* what;
        std::function<void()> tap;
    };
    // Each action runs twice, first with the switch off and then on, so it has to work again from
    // the state it leaves behind.
    const Tap taps[] = {
        {"a code lock's wheel",
         [&] {
             game->scene().sendToTag("PanelWall1", "OnScreenButton", eng::MessageArg(130));
             game.frames(3);
             game.tap("/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall1/Screens/Screen130/Lock/Wheel1");
         }},
        {"the top bar's menu",
         [&] {
             game.tap("/Canvas/Game/MenuObj/MenuButton");
             game.frames(5);
             game.tap("/Canvas/UILayer/MenuBoard/CloseButton");
         }},
        // Last: it turns the room away from the wall of the lock.
        {"a turn arrow", [&] { game.tap(kRightArrow); }},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        // Set in the state instead of through the switch, whose own tap would add a pulse.
        game.state().hapticsOn = 0;
        t.tap();
        game.frames(40);
        EXPECT_TRUE(game->haptics().takePulses().empty()) << "the switch is off";
        game.state().hapticsOn = 1;
        t.tap();
        game.frames(40);
        // The number is left open, since one action may hold several taps, as the menu's opening
        // and closing do; each pulse must have the one set length.
        const std::vector<int> pulses = game->haptics().takePulses();
        EXPECT_FALSE(pulses.empty());
        for (int ms : pulses) EXPECT_EQ(ms, game::kTapPulseMs);
    }
    // Sound off: the taps are still felt.
    game.state().soundOn = 0;
    game.tap(kRightArrow);
    EXPECT_EQ(game->haptics().takePulses(), std::vector<int>{game::kTapPulseMs});
}

// The new state decides about the tap on the switch itself: turning on pulses once, turning off is
// not felt.
TEST(HapticTaps, TurningTheSwitchOnGivesOnePulseAndOffNone) {
    LiveScene game(deviceOptions(false));
    startGame(game);
    game->scene().sendToTag("UIController", "DispSoundBoard");
    game.frames(5);
    game.tap(kSwitch);
    EXPECT_EQ(game->haptics().takePulses(), std::vector<int>{game::kTapPulseMs});
    game.tap(kSwitch);
    EXPECT_TRUE(game->haptics().takePulses().empty());
}

}  // namespace
