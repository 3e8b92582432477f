// Turning between the walls, the walls' routing of screen numbers, the ghost voice, and the
// reusable screen parts (back buttons, key spots, pick-up spots, hiding buttons).
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameplayController.h"
#include "game/room/PanelWall.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;

/// Screen templates for every number any wall knows, each just a named root.
testing_support::EngineOptions withFakeScreens() {
    // One folder serves the whole run. Being static, it outlives the engines that read from it,
    // and later calls write the same files again. That is why the copies below must allow
    // overwriting: copy_file otherwise throws when the target exists.
    static testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "templates" / "screens");
    std::filesystem::create_directories(assets.path() / "sounds");
    std::filesystem::copy_file(std::filesystem::path(GHOSTROOM_ASSET_DIR) / "sounds" / "tap.wav",
                               assets.path() / "sounds" / "tap.wav",
                               std::filesystem::copy_options::overwrite_existing);
    // The room's own puzzle table decides which screens have solved views.
    std::filesystem::copy_file(std::filesystem::path(GHOSTROOM_ASSET_DIR) / "puzzles.json",
                               assets.path() / "puzzles.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Numbers 100 to 499 get a template, so 999 is a number with no screen behind it. The root's
    // name is what the tests read back to see which screen was opened. The stream is a temporary,
    // so each file is closed before the next begins.
    for (int n = 100; n < 500; ++n)
        std::ofstream(assets.path() / "templates" / "screens" / (std::to_string(n) + ".json"))
            << "{\"name\": \"Screen" << n << "\"}";
    testing_support::EngineOptions o;
    o.assetDir = assets.str();
    return o;
}

// Five walls and the gameplay controller in a real engine, with recorders in place of the sound,
// effect and interface controllers. Calling take() hands over the messages gathered so far and
// starts afresh, so tests call it once before a step to drop earlier ones.
class RoomTest : public ::testing::Test {
protected:
    RoomTest() : g(withFakeScreens()) {
        sounds = g.recorder("AudioMixerController");
        effects = g.recorder("EffectController");
        ui = g.recorder("UIController");
        std::string walls;
        // Every wall gets its own tag, by which messages reach it, and an empty "Screens" child,
        // into which it puts the screen it opens.
        for (int k = 1; k <= 5; ++k)
            walls += std::string(k > 1 ? "," : "") + "{\"name\": \"PanelWall" + std::to_string(k) +
                     "\", \"tag\": \"PanelWall" + std::to_string(k) +
                     "\", \"components\": [{\"type\": \"PanelWall" + std::to_string(k) +
                     "\", \"m_CanvasParent\": \"Screens\"}], \"children\": [{\"name\": \"Screens\"}]}";
        g.build("{\"name\": \"Walls\", \"children\": [" + walls + "]}");
        // The walls are built first because the controller refers to them by the path "/Walls".
        g.build(R"json({"name": "GameController", "tag": "GameController",
            "components": [{"type": "GameplayController", "m_PanelWallsObj": "/Walls", "m_MusicClip": "tap"}]})json");
        controller = g->scene().findPath("/GameController")->get<game::GameplayController>();
        // This is a position in the turning order, not a wall number. The two agree for 1 to 3,
        // but position 4 is wall 5 and position 5 is wall 4.
        g.state().panelWallNo = 1;
        g.frames(1);
    }
    /// The screen a wall shows, "" when none.
    std::string shown(int wall) {
        // "+more" marks a wall holding several screens, so a plain match with "Screen131" also
        // proves that the screen before it is gone.
        eng::Object* screens = g->scene().findPath("/Walls/PanelWall" + std::to_string(wall) + "/Screens");
        auto children = screens->children();
        return children.empty() ? "" : children.front()->name() + (children.size() > 1 ? "+more" : "");
    }
    // Addresses the wall by its tag, so a wall that is not the current one can be opened too. The
    // frame lets the change take effect before anything is read.
    void open(int wall, int n) {
        g->scene().sendToTag("PanelWall" + std::to_string(wall), "OnScreenButton", eng::MessageArg(n));
        g.frames(1);
    }
    // Changes the state in memory and writes nothing to the store, unlike the controller's
    // saveEventInfo.
    void setEvent(int e, int v = 1) { g.state().eventInfo[static_cast<std::size_t>(e)] = v; }

    GameEngine g;
    MessageRecorder* sounds;
    MessageRecorder* effects;
    MessageRecorder* ui;
    game::GameplayController* controller;
};

TEST_F(RoomTest, TurningGoesThroughFivePositionsInTheRoomsOrder) {
    // What one turn must leave behind: the position, the shift of the wall container, and the base
    // screen as the current one.
    struct Step {
        const char* message;
        int position;
        float containerX;
        int screenNo;
    };
    // The container moves 1000 for each wall number, not for each position. Position 4 shows wall
    // 5, so it lies at -4000 with screen 460. Position 5 shows wall 4, at -3000 with 410. The
    // fifth step wraps from 5 to 1, and the sixth wraps back to 5.
    const Step steps[] = {
        {"RightButtonProc", 2, -1000, 200}, {"RightButtonProc", 3, -2000, 300},
        {"RightButtonProc", 4, -4000, 460}, {"RightButtonProc", 5, -3000, 410},
        {"RightButtonProc", 1, 0, 100},     {"LeftButtonProc", 5, -3000, 410},
        {"LeftButtonProc", 4, -4000, 460},
    };
    for (const auto& s : steps) {
        effects->take();
        g->scene().sendToTag("GameController", s.message);
        EXPECT_EQ(g.state().panelWallNo, s.position) << s.message;
        EXPECT_EQ(g->scene().findPath("/Walls")->localPosition().x, s.containerX) << s.position;
        EXPECT_EQ(g.state().nowScreenNo, s.screenNo) << s.position;
        // Flames are removed on every turn. Position 5 opens screen 410, which asks for its own,
        // and the request must follow the removal or the new flames would be deleted at once.
        auto expected = s.position == 5
                            ? std::vector<std::string>{"DeleteCandleEffect", "DispCandleEffect410"}
                            : std::vector<std::string>{"DeleteCandleEffect"};
        EXPECT_EQ(effects->take(), expected) << s.position;
    }
    EXPECT_FALSE(g->store().hasKey("PanelWallNo"));  // the position is not stored
}

TEST_F(RoomTest, EveryWallRoutesItsNumbersToTheirScreensOrSolvedViews) {
    // One request to a wall, with the events already set, the screen it must end on, and the
    // number that must then be current.
    struct Route {
        int wall, n;
        std::vector<int> events;  // set before opening
        std::string screen;       // "" = nothing opened
        int nowScreenNo;
    };
    using namespace Const::Event;
    // Without its event a number opens its own screen. With it, the number leads to the solved
    // view, as 130 to 131 or 425 to 426. On walls other than the current one, a plain screen
    // leaves the current number at 130, but a solved view still becomes the current number: 230
    // keeps 130, while its solved form sets 231. 999 has no screen, yet it empties the wall and is
    // recorded.
    const std::vector<Route> routes = {
        {1, 110, {}, "Screen110", 110},
        {1, 130, {}, "Screen130", 130},
        {1, 130, {kBookshelfLock}, "Screen131", 131},
        {1, 140, {kMemoDialLock}, "Screen141", 141},
        {1, 999, {}, "", 999},
        {2, 230, {}, "Screen230", 130},
        {2, 230, {kColourPlateGhost}, "Screen231", 231},
        {2, 240, {kWindowLock}, "Screen241", 241},
        {2, 250, {kDrawerLock}, "Screen251", 251},
        {2, 270, {kGaugeLock}, "Screen271", 271},
        {2, 280, {kHatsPlaced}, "Screen281", 281},
        {2, 290, {kKeyhole}, "Screen291", 291},
        {2, 290, {}, "Screen290", 130},
        {2, 211, {}, "Screen211", 130},
        {3, 320, {kGhostPictureLock}, "Screen321", 321},
        {3, 371, {kExitDoor}, "Screen372", 372},
        {3, 384, {}, "Screen384", 130},
        {4, 425, {kCrystalsPlaced}, "Screen426", 426},
        {4, 430, {kEggWheelLock}, "Screen431", 431},
        {4, 445, {kCandlePuzzle}, "Screen446", 446},
        {4, 421, {}, "Screen421", 130},
        {5, 480, {}, "Screen480", 130},
    };
    for (const auto& r : routes) {
        // Flags left over from the row before would turn plain requests into solved views.
        g.state().eventInfo.fill(0);
        for (int e : r.events) setEvent(e);
        open(1, 130);  // wall 1 is current: nowScreenNo follows it
        // Set by hand because opening 130 may itself lead elsewhere: in rows with the bookshelf
        // lock set, it opens 131 and makes that number current.
        g.state().nowScreenNo = 130;
        open(r.wall, r.n);
        EXPECT_EQ(shown(r.wall), r.screen) << "wall " << r.wall << " n " << r.n;
        EXPECT_EQ(g.state().nowScreenNo, r.wall == 1 ? r.nowScreenNo : r.nowScreenNo)
            << "wall " << r.wall << " n " << r.n;
    }
}

TEST_F(RoomTest, SpecialRowsOfWallsThreeFourAndFive) {
    using namespace Const::Event;
    // 380 resets the doors taken every time while the way is not found.
    g.state().panelWallNo = 3;
    // Any doors other than zeros would do. Opening 380 must clear them so that the next attempt
    // starts from the beginning.
    g.state().corridorDoors = {1, 2, 1, 2, 0};
    open(3, 380);
    EXPECT_EQ(g.state().corridorDoors, (std::array<int, 5>{}));
    EXPECT_EQ(shown(3), "Screen380");
    // Once found, 380 shows the view outside and the clear view follows.
    setEvent(kCorridorSolved);
    ui->take();
    open(3, 380);
    // The request was again 380. The solved corridor now turns it into 391, which also hides the
    // play interface and brings up the clear view, in that order.
    EXPECT_EQ(shown(3), "Screen391");
    EXPECT_EQ(g.state().nowScreenNo, 391);
    EXPECT_EQ(ui->take(), (std::vector<std::string>{"UnDispGamePlay", "DispGameClear"}));
    sounds->take();
    // Both solved views are asked for by their own numbers here, and opening them is enough to
    // make the sound.
    open(3, 372);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayOpenDoorSound"});
    open(3, 321);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayOpenShikakeSound"});

    // Wall 4 current on 440: leaving it removes the flames; 410 asks for them only when current.
    g.state().panelWallNo = 5;
    // Position 5 is wall 4, so this wall is now the current one.
    open(4, 440);
    // Drops whatever opening 440 sent, so that the next list holds just what leaving it causes.
    effects->take();
    open(4, 445);
    EXPECT_EQ(effects->take(), std::vector<std::string>{"DeleteCandleEffect"});
    g.state().panelWallNo = 1;
    open(4, 410);
    EXPECT_TRUE(effects->take().empty());
    g.state().panelWallNo = 5;
    open(4, 410);  // it still counts as leaving 445, the last screen it showed while current
    EXPECT_EQ(effects->take(), (std::vector<std::string>{"DeleteCandleEffect", "DispCandleEffect410"}));

    // Hint flags recorded by 446 (asked for directly) and 450, once.
    g.recorder("Unused");
    // The drawer hint is recorded when 446 is requested by its own number, not when 445 turns into
    // it, as the second request below shows.
    open(4, 446);
    EXPECT_EQ(g.state().hintInfo[Const::Hint::kDrawerLock], 1);
    g.state().hintInfo.fill(0);
    setEvent(kCandlePuzzle);
    open(4, 445);  // becomes 446 without the hint step
    EXPECT_EQ(g.state().hintInfo[Const::Hint::kDrawerLock], 0);
    open(4, 450);
    EXPECT_EQ(g.state().hintInfo[Const::Hint::kColourPlateGhost], 1);

    // Wall 5: the opened tower only while the match is still in it.
    setEvent(kPumpkinTowerLock);
    // The lock is open and the match has not been picked up, so 470 gives way to 471. After the
    // match is taken, the same request stays at 470.
    open(5, 470);
    EXPECT_EQ(shown(5), "Screen471");
    g.state().itemInfo[Const::Item::kMatch] = Const::ItemInfo::kGetItem;
    open(5, 470);
    EXPECT_EQ(shown(5), "Screen470");
    setEvent(kPumpkinTowerLock, 0);
    // The rule works in the other direction as well: a direct request for 471 falls back to 470
    // when the tower is not unlocked.
    open(5, 471);
    EXPECT_EQ(shown(5), "Screen470");
}

TEST_F(RoomTest, ClearScreenEmptiesAWallAndGameStartReopensEveryBase) {
    // Sent by tag, the way the game's other parts reach the controller. The position is 1, so wall
    // 1 decides the current number although the other walls open their bases too.
    g->scene().sendToTag("GameController", "GameStart");
    g.frames(1);
    for (int wall = 1; wall <= 5; ++wall) EXPECT_FALSE(shown(wall).empty()) << wall;
    EXPECT_EQ(shown(1), "Screen100");
    EXPECT_EQ(shown(5), "Screen460");
    EXPECT_EQ(g.state().nowScreenNo, 100);
    g->scene().sendToTag("PanelWall2", "ClearScreen");
    // The wall is read after a frame, once the removal has taken effect.
    g.frames(1);
    EXPECT_EQ(shown(2), "");
}

TEST_F(RoomTest, GameStartTurnsSelectedAndZoomedItemsBackAndStartsTheMusic) {
    namespace Item = Const::Item;
    namespace Info = Const::ItemInfo;
    // Four items in four states. The two that depend on the player's hand, zoomed and selected,
    // must fall back to merely owned, while used-up and placed items stay as they are.
    g.state().itemInfo[Item::kMemoFirstHalf] = Info::kZoomItem;
    g.state().itemInfo[Item::kHat] = Info::kSelectItem;
    g.state().itemInfo[Item::kKeyholeKey] = Info::kDeleteItem;
    g.state().itemInfo[Item::kMatch] = Info::kPutItem;
    g->scene().sendToTag("GameController", "GameStart");
    EXPECT_EQ(g.state().itemInfo[Item::kMemoFirstHalf], Info::kGetItem);
    EXPECT_EQ(g.state().itemInfo[Item::kHat], Info::kGetItem);
    EXPECT_EQ(g.state().itemInfo[Item::kKeyholeKey], Info::kDeleteItem);
    EXPECT_EQ(g.state().itemInfo[Item::kMatch], Info::kPutItem);
    // One digit per item, in the order of the item numbers. Digit 2, the memo half, and digit 10,
    // the hat, are 1 for owned. Digit 7, the match, is 3 for placed, and digit 8, the key, is 9
    // for used up. The start therefore also stores the corrected states.
    EXPECT_EQ(g->store().getString("ItemInfo"), "00100003901000000000");
    EXPECT_TRUE(controller->audioSource_()->isPlaying());
}

TEST_F(RoomTest, TheGhostVoiceSoundsTenSecondsAfterTheStartThenEveryFortySeconds) {
    controller->playMusic();
    EXPECT_TRUE(controller->spotSoundPlaying_);
    // The voice sounds at 40, so beginning at 30 makes the first wait ten seconds and the later
    // ones forty.
    EXPECT_EQ(controller->timer_, 30);
    // Runs the given time in frames of a tenth of a second and counts the voices in it. Adding 0.5
    // rounds the number of frames, so 9.8 seconds make 98 and not 97. Earlier messages are dropped
    // first.
    auto voicesAfter = [&](float seconds) {
        sounds->take();
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) g->frame(0.1f);
        auto all = sounds->take();
        return std::count(all.begin(), all.end(), "PlayObakeVoiceSound");
    };
    // The timer goes from 30 to about 39.8 without a voice, and four more frames carry it past 40.
    // After the restart it holds at most about 0.2, so 39.5 seconds stay below 40 and one more
    // second passes it. The margins absorb the rounding of repeated 0.1 steps.
    EXPECT_EQ(voicesAfter(9.8f), 0);
    EXPECT_EQ(voicesAfter(0.4f), 1);
    EXPECT_EQ(voicesAfter(39.5f), 0);
    EXPECT_EQ(voicesAfter(1.0f), 1);
    // Playing again while it plays neither re-arms nor resets.
    float timer = controller->timer_;
    controller->playMusic();
    EXPECT_EQ(controller->timer_, timer);
    // A long frame from 39.9 s plays one voice and starts over from 0, not from the overshoot.
    controller->timer_ = 39.9f;
    sounds->take();
    g->frame(1.1f);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayObakeVoiceSound"});
    EXPECT_EQ(controller->timer_, 0);
    controller->stopSpotSound();
    EXPECT_EQ(voicesAfter(50), 0);
    // One frame is enough for a voice here, where starting the music leaves ten seconds of quiet.
    controller->startSpotSound();
    EXPECT_EQ(voicesAfter(0.1f), 1);
    // Stopping the music also switches the voice off, with no separate call.
    controller->stopMusic();
    EXPECT_FALSE(controller->spotSoundPlaying_);
}

TEST_F(RoomTest, WithEveryGhostFoundTheMusicPlaysWithoutTheVoice) {
    // With no ghost left to find, the voice has nothing to announce, so playMusic must start the
    // music without arming it.
    for (int e : Const::Event::kGhosts) setEvent(e);
    controller->playMusic();
    EXPECT_TRUE(controller->audioSource_()->isPlaying());
    EXPECT_FALSE(controller->spotSoundPlaying_);
}

TEST_F(RoomTest, EventFlagsAlwaysSaveHintFlagsOnlyWhenNew) {
    controller->saveEventInfo(Const::Event::kBookshelfLock);
    // The bookshelf lock is event 3, so digit 3 is set. Reading the committed data shows that the
    // controller saved the change itself and didn't just leave it pending.
    EXPECT_EQ(g->store().readCommitted().at("EventInfo"), eng::StoredValue("000100000000000000000000000000"));
    // A marker in place of the real value. If the second call skipped its write, the marker would
    // still be there.
    g->store().setString("EventInfo", "x");
    g->store().save();
    controller->saveEventInfo(Const::Event::kBookshelfLock);  // already on: written again
    EXPECT_EQ(g->store().getString("EventInfo"), "000100000000000000000000000000");
    // Sets the flag for the first time, so that the call after the marker meets a hint that is
    // already on.
    controller->saveHintInfo(Const::Hint::kSceneEvent5);
    g->store().setString("HintInfo", "untouched");
    g->store().save();
    controller->saveHintInfo(Const::Hint::kSceneEvent5);  // already on: nothing written
    EXPECT_EQ(g->store().getString("HintInfo"), "untouched");
}

/// One screen of wall 1 built from the reusable parts, for the parts' own behaviour.
class ScreenPartsTest : public RoomTest {
protected:
    // Puts the parts under wall 1 without going through the wall's own opening. The name
    // TestScreen remains visible for as long as no other screen is opened, which is how the tests
    // see that nothing happened.
    eng::Object* screen(const std::string& childrenJson) {
        return g.build(R"json({"name": "TestScreen", "children": [)json" + childrenJson + "]}",
                       g->scene().findPath("/Walls/PanelWall1/Screens"));
    }
    // Hands the message straight to the component, so position and covering objects play no part.
    // An unknown handler name fails the assertion instead of passing unnoticed. The component
    // itself must exist.
    void tap(eng::Object* o, const char* component, const char* handler) {
        ASSERT_TRUE(o->componentByType(component)->receive(handler, {}));
        g.frames(1);
    }
};

TEST_F(ScreenPartsTest, ABackButtonFollowsItsEvent) {
    struct Case {
        bool useEvent;
        int eventState, screenNo, eventScreenNo;
        std::string expected;
    };
    // The event counts only when the button is told to use it: the first row has it set and still
    // goes to 110. A target of 0 means stay. In the fourth row the event chooses 0, and the button
    // does not fall back to 110.
    const Case cases[] = {
        {false, 1, 110, 131, "Screen110"}, {true, 0, 110, 131, "Screen110"}, {true, 1, 110, 131, "Screen131"},
        {true, 1, 110, 0, "TestScreen"},   {false, 0, 0, 0, "TestScreen"},
    };
    for (const auto& c : cases) {
        // Removes the screen left by the case before, which would otherwise stand beside the new
        // one and show as "+more".
        g->scene().sendToTag("PanelWall1", "ClearScreen");
        g.frames(1);
        setEvent(Const::Event::kBookshelfLock, c.eventState);
        eng::Object* s = screen(
            R"json({"name": "Back", "components": [{"type": "BackButton", "m_UseEvent": )json" +
            std::string(c.useEvent ? "true" : "false") + R"json(, "m_TagName": 0, "m_ScreenNo": )json" +
            std::to_string(c.screenNo) + R"json(, "m_EventNo": 3, "m_EventScreenNo": )json" +
            std::to_string(c.eventScreenNo) + "}]}");
        tap(s->find("Back"), "BackButton", "OnBackButton");
        EXPECT_EQ(shown(1), c.expected) << c.useEvent << c.eventState << c.screenNo << c.eventScreenNo;
    }
}

TEST_F(ScreenPartsTest, AKeySpotOpensOnlyWithItsKeySelected) {
    namespace Info = Const::ItemInfo;
    // The lock takes item 8, the keyhole key, sets event 17 and then opens 131 on wall 1, which is
    // what tag 0 stands for.
    eng::Object* s = screen(R"json({"name": "Lock", "components": [{"type": "UseKeyButton",
        "m_ItemKeyNo": 8, "m_UnlockEventNo": 17, "m_TagName": 0, "m_UnlockScreenNo": 131}]})json");
    // Owning the key is not enough. The tap gives the locked sound and leaves the event and the
    // screen unchanged.
    g.state().itemInfo[Const::Item::kKeyholeKey] = Info::kGetItem;
    sounds->take();
    tap(s->find("Lock"), "UseKeyButton", "OnUseKeyButton");
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayLockKeySound"});
    EXPECT_EQ(g.state().eventInfo[17], 0);
    EXPECT_EQ(shown(1), "TestScreen");

    g.state().itemInfo[Const::Item::kKeyholeKey] = Info::kSelectItem;
    tap(s->find("Lock"), "UseKeyButton", "OnUseKeyButton");
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayUnlockKeySound"});
    EXPECT_EQ(g.state().eventInfo[17], 1);
    // The key is used up by opening the lock. The event is checked in memory and in the store, so
    // the lock stays open after a restart.
    EXPECT_EQ(g.state().itemInfo[Const::Item::kKeyholeKey], Info::kDeleteItem);
    EXPECT_EQ(g->store().getString("EventInfo")[17], '1');
    EXPECT_EQ(shown(1), "Screen131");
}

TEST_F(ScreenPartsTest, APickUpSpotNeedsItsToolAndRecordsItsHint) {
    namespace Info = Const::ItemInfo;
    // The spot gives item 2, the first memo half, needs item 1, the broom, and records hint 6.
    // ItemImage is the picture of the item lying there.
    std::string spot = R"json({"name": "Memo", "components": [{"type": "GetItemButton", "m_ItemNo": 2,
        "m_OnUseItem": true, "m_UseItemNo": 1, "m_OnHint": true, "m_HintNo": 6}],
        "children": [{"name": "ItemImage", "components": [{"type": "Image"}]}]})json";
    eng::Object* s = screen(spot);
    g.frames(1);
    eng::Object* memo = s->find("Memo");
    EXPECT_TRUE(memo->find("ItemImage")->activeSelf());
    g.state().itemInfo[Const::Item::kBroom] = Info::kGetItem;  // the broom is carried but not selected
    tap(memo, "GetItemButton", "OnGetItemButton");
    EXPECT_EQ(g.state().itemInfo[Const::Item::kMemoFirstHalf], Info::kNoItem);
    g.state().itemInfo[Const::Item::kBroom] = Info::kSelectItem;
    tap(memo, "GetItemButton", "OnGetItemButton");
    EXPECT_EQ(g.state().itemInfo[Const::Item::kMemoFirstHalf], Info::kGetItem);
    // A successful pick-up does four things together: the item is owned, the broom is used up, the
    // hint is recorded, and the picture disappears at once.
    EXPECT_EQ(g.state().itemInfo[Const::Item::kBroom], Info::kDeleteItem);
    EXPECT_EQ(g.state().hintInfo[6], 1);
    EXPECT_FALSE(memo->find("ItemImage")->activeSelf());
    // Opened again, the taken item is not there.
    eng::Object* again = screen(spot);
    g.frames(1);
    EXPECT_FALSE(again->find("Memo/ItemImage")->activeSelf());
}

TEST_F(ScreenPartsTest, MovementButtonsHideTheirPicturesButKeepTheirTaps) {
    // An arrow with its picture in a child, and a back button that has a picture of its own as
    // well as one in the child.
    eng::Object* s =
        screen(R"json({"name": "Left", "tag": "MoveButton", "components": [{"type": "LeftButton"}],
        "children": [{"name": "Image", "components": [{"type": "Image"}]}]},
        {"name": "Back", "tag": "MoveButton", "components": [{"type": "Image"}, {"type": "BackButton"}],
         "children": [{"name": "Image", "components": [{"type": "Image"}]}]})json");
    g.frames(1);
    // Hiding switches off the images and leaves the objects active, so the button components go on
    // receiving messages.
    for (eng::Object* o : g->scene().findAllWithTag("MoveButton")) o->sendMessage("HideButton");
    EXPECT_FALSE(s->find("Left/Image")->get<eng::Image>()->enabled());
    EXPECT_FALSE(s->find("Back/Image")->get<eng::Image>()->enabled());
    EXPECT_FALSE(s->find("Back")->get<eng::Image>()->enabled());  // not a tall phone: the bar goes too
    for (eng::Object* o : g->scene().findAllWithTag("MoveButton")) o->sendMessage("UnHideButton");
    EXPECT_TRUE(s->find("Left/Image")->get<eng::Image>()->enabled());
    EXPECT_TRUE(s->find("Back")->get<eng::Image>()->enabled());
    // A left turn from position 1 wraps round to 5.
    tap(s->find("Left"), "LeftButton", "OnButton");
    EXPECT_EQ(g.state().panelWallNo, 5);
}

}  // namespace

namespace {

TEST(RoomLayout, TheWallViewTheBackButtonAndTheArrowsTakeTheScreensLayout) {
    // The screen size, then where the wall view, the back button and the arrows must end up on it.
    struct Case {
        int w, h;
        float viewY, viewScale, backY, backWidth, moveY;
    };
    // Wall view: the pictures' centre minus half the row under them, scaled; the back button
    // and the arrows sit in the row.
    const Case cases[] = {{1080, 2340, 40 - 65, 1, -495, 600, -430},
                          {1536, 2048, 184 - 65 * 1.2f, 1.2f, -495, 600, -430},
                          {1080, 1920, 110 - 65, 1, -495, 600, -430}};
    for (const auto& c : cases) {
        testing_support::EngineOptions o;
        o.width = c.w;
        o.height = c.h;
        GameEngine g(o);
        g.build(R"json({"name": "Walls", "components": [{"type": "PanelWallCanvas", "m_WallsObj": "Five"}],
            "children": [{"name": "Five", "position": [2000, 0]},
            {"name": "Back", "position": [0, -380], "size": [1000, 110],
             "components": [{"type": "Image"}, {"type": "BackButton"}],
             "children": [{"name": "Image", "components": [{"type": "Image"}]}]},
            {"name": "Moves", "components": [{"type": "MoveButton"}]}]})json");
        // The built positions are the unadjusted ones. A frame has to run before the layout can be
        // read.
        g.frames(1);
        eng::Object* walls = g->scene().findPath("/Walls");
        // The view is the 860 high pictures plus a row of 130 beneath them, so its centre lies 65
        // below theirs. That gives 110 - 65 = 45 on the standard screen. On the tablet the row is
        // scaled too: 184 - 65 * 1.2 = 106.
        EXPECT_FLOAT_EQ(walls->localPosition().y, c.viewY) << c.w;
        EXPECT_FLOAT_EQ(walls->localScale().x, c.viewScale) << c.w;
        EXPECT_EQ(walls->size(), (eng::Vec2{1000, 990})) << c.w;
        // The walls are raised by the 65 the view was lowered, so the pictures keep their place:
        // 45 + 65 is 110 again. The x of 2000 must survive, as it holds the wall turned to.
        EXPECT_EQ(walls->find("Five")->localPosition(), (eng::Vec3{2000, 65, 0})) << "keeps the turned wall";
        EXPECT_EQ(walls->find("Back")->localPosition().y, c.backY) << c.w;
        EXPECT_EQ(walls->find("Back")->size().x, c.backWidth) << c.w;
        // The view reaches from -495 to 495, so the row's middle is at -495 + 65 = -430. The back
        // button's y of -495 is the view's lower edge.
        EXPECT_EQ(walls->find("Moves")->localPosition().y, c.moveY) << c.w;
        // A board hides the whole button, its band too.
        walls->find("Back")->sendMessage("HideButton");
        EXPECT_FALSE(walls->find("Back")->get<eng::Image>()->enabled()) << c.w;
        EXPECT_FALSE(walls->find("Back/Image")->get<eng::Image>()->enabled()) << c.w;
    }
}

}  // namespace
