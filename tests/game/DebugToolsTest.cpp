// Debug mode: checkpoint skips, the debug snapshot and the overlay.
#include <gtest/gtest.h>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/debug/Checkpoints.h"
#include "game/debug/DebugConsole.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using Strings = std::vector<std::string>;

// Counts a flag only when it is exactly 1, and returns positions in ascending order, so expected
// lists must be sorted too. For example, 0, 1, 0, 1 gives {1, 3}.
std::vector<int> onesOf(const auto& flags) {
    std::vector<int> out;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == 1) out.push_back(static_cast<int>(i));
    return out;
}

class DebugToolsTest : public ::testing::Test {
protected:
    DebugToolsTest() {
        // The recorders come before the controller so that start-up's messages reach them. Taking
        // those messages once the first frame has run leaves both recorders empty, and each test
        // then sees what it caused itself.
        ui = g.recorder("UIController");
        sounds = g.recorder("AudioMixerController");
        g.build(R"json({"name": "ApplicationController", "tag": "ApplicationController",
                        "components": [{"type": "ApplicationController"}]})json");
        g.frames(1);
        ui->take();
        sounds->take();
    }
    // Makes a new board for every use, because a skip removes the one it was started from.
    eng::Object* skipBoard() {
        return g->scene().instantiate("boards/TestSkipBoard", g->scene().create("UILayer"));
    }
    void skip(int n) {
        eng::Object* board = skipBoard();
        g.frames(1);
        // The message goes straight to the component, with the number in its name: skip(12) sends
        // "OnSkipButton12". No button is clicked, so it makes no difference whether that button is
        // shown.
        board->componentByType("TestSkipBoard")->receive("OnSkipButton" + std::to_string(n), {});
        g.frames(kFramesUntilSkipped);
    }
    // The board replaces the game once the open screens are gone: a few frames after the tap.
    static constexpr int kFramesUntilSkipped = 10;
    // Owns the scene in which the two recorders below live, so the pointers are valid for the
    // whole test.
    testing_support::GameEngine g;
    testing_support::MessageRecorder* ui;
    testing_support::MessageRecorder* sounds;
};

TEST_F(DebugToolsTest, EachCheckpointLeavesItsStateAndStore) {
    struct Expected {
        int n;
        std::vector<int> events, hints;
        std::array<int, 6> bar;
        // Lists the item states worth checking at this checkpoint, not all twenty. The bar above
        // is compared in full.
        std::vector<std::pair<int, int>> items;  // item, state
        const char* eggs;                        // stored "TamagoStatus", nullptr when absent
    };
    using namespace Const::Item;
    // Using an item up leaves a gap, and the next give closes it. At 16 the white crystal is in
    // slot 4 behind two empty slots; at 17 the match is given, so the crystal moves up to slot 2
    // and the match takes slot 3. In the same way the handkerchief has state 1 at 4, and at 5 it
    // has state 9 and no slot.
    const std::vector<Expected> table = {
        {1, {1}, {}, {99, 99, 99, 99, 99, 99}, {}, nullptr},
        {4, {1, 2, 8, 10}, {8, 10}, {kHandkerchief, 99, 99, 99, 99, 99}, {{kHandkerchief, 1}}, nullptr},
        {5, {1, 2, 8, 9, 10}, {8, 10}, {99, 99, 99, 99, 99, 99}, {{kHandkerchief, 9}}, nullptr},
        {9,
         {1, 2, 8, 9, 10, 11, 12, 13, 18},
         {8, 10},
         {kHammer, 99, 99, 99, 99, 99},
         {{kScissors, 9}, {kHammer, 1}},
         nullptr},
        {10,
         {1, 2, 8, 9, 10, 11, 12, 13, 18, 19},
         {8, 10, 20},
         {99, 99, 99, 99, 99, 99},
         {{kHammer, 9}},
         "1111"},
        {12,
         {1, 2, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21},
         {8, 10, 20, 21},
         {kCrystalBlue, 99, 99, 99, 99, 99},
         {{kHat, 9}, {kCrystalBlue, 1}},
         "1111"},
        {16,
         {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21},
         {8, 10, 20, 21},
         {kCrystalBlue, 99, 99, kCrystalWhite, 99, 99},
         {{kMemo, 9}, {kMemoFirstHalf, 9}, {kMemoSecondHalf, 9}, {kBroom, 9}, {kCrystalWhite, 1}},
         "1111"},
        {17,
         {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21},
         {8, 10, 20, 21},
         {kCrystalBlue, kCrystalWhite, kMatch, 99, 99, 99},
         {{kMatch, 1}},
         "1111"},
        {24,
         {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 24},
         {8, 10, 16, 20, 21},
         {kCrystalBlue, kCrystalWhite, kCrystalRed, kCrystalYellow, 99, 99},
         {{kLastKey, 9}, {kKeyholeKey, 9}, {kMatch, 9}, {kCrystalYellow, 1}},
         "1111"},
    };
    // All rows run in one game without a restart, so each skip has to build its state from scratch
    // and not on top of the row before.
    for (const auto& e : table) {
        skip(e.n);
        EXPECT_EQ(onesOf(g.state().eventInfo), e.events) << e.n;
        EXPECT_EQ(onesOf(g.state().hintInfo), e.hints) << e.n;
        EXPECT_EQ(g.state().itemSlots, e.bar) << e.n;
        for (const auto& [item, state] : e.items)
            EXPECT_EQ(g.state().itemInfo[static_cast<std::size_t>(item)], state) << e.n;
        // The committed store is compared with memory, so a skip that changed the running game but
        // forgot to save would fail here.
        auto stored = g.store().readCommitted();
        EXPECT_EQ(std::get<std::string>(stored.at("EventInfo")), game::toDigitString(g.state().eventInfo))
            << e.n;
        EXPECT_EQ(std::get<std::string>(stored.at("ItemInfo")), game::toDigitString(g.state().itemInfo))
            << e.n;
        EXPECT_EQ(std::get<int>(stored.at("Item1")), e.bar[0]) << e.n;
        EXPECT_EQ(std::get<int>(stored.at("SaveGameOn")), 1) << e.n;
        if (e.eggs)
            EXPECT_EQ(std::get<std::string>(stored.at("TamagoStatus")), e.eggs) << e.n;
        else
            EXPECT_EQ(stored.count("TamagoStatus"), 0u) << e.n;
        // The candles are stored from checkpoint 18 on. Among these rows that applies to 24 alone;
        // the others must leave the key absent, not stored as zeros.
        EXPECT_EQ(stored.count("CandleStatus"), e.n >= 18 ? 1u : 0u) << e.n;
        EXPECT_EQ(ui->take(), Strings{"DispTitle"}) << e.n;
        EXPECT_TRUE(sounds->take().empty()) << e.n;  // a skip is silent
        EXPECT_EQ(g->scene().findPath("/UILayer/TestSkipBoard"), nullptr) << e.n;
    }
}

TEST_F(DebugToolsTest, ASkipWipesTheGameInProgressAndTheHiddenButtonsActAs24) {
    // Fills the game with progress that checkpoint 1 does not have. If the skip merely added its
    // own events, the other flags, the six items and the open curtain would remain.
    g.state().eventInfo.fill(1);
    g.state().itemSlots = {1, 2, 3, 4, 5, 6};
    g.state().westCurtainOpen = 1;
    skip(1);
    EXPECT_EQ(onesOf(g.state().eventInfo), std::vector<int>{1});
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(g.state().westCurtainOpen, 0);

    eng::Object* board = skipBoard();
    g.frames(1);
    // The board has 32 buttons but 24 checkpoints, so buttons 25 to 32 must be inactive.
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(board->find("SkipButton" + std::to_string(n))->activeSelf(), n <= 24) << n;
    // Each button is labelled with the puzzle still to play: checkpoint 12 leaves the shelf lock.
    EXPECT_EQ(board->find("SkipButton12/Text")->get<eng::Text>()->key(), "checkpoints.BookshelfLock");
    EXPECT_EQ(board->find("SkipButton24/Text")->get<eng::Text>()->key(), "checkpoints.Cleared");
    // Button 30 is hidden and could not be tapped, so its message is sent directly. It has to lead
    // to the last checkpoint, with event 24 set and the last key used up.
    board->componentByType("TestSkipBoard")->receive("OnSkipButton30", {});
    g.frames(kFramesUntilSkipped);
    EXPECT_EQ(g.state().eventInfo[24], 1);
    EXPECT_EQ(g.state().itemInfo[Const::Item::kLastKey], Const::ItemInfo::kDeleteItem);
}

TEST(Checkpoints, AGiveWithAFullBarSetsTheStateButFindsNoSlot) {
    game::GameState state;
    // Gaps at the front and in the middle show the compaction: the bar becomes 1, 2, 3, 4 and two
    // empty slots, and the hat, item 10, takes the fifth.
    state.itemSlots = {99, 1, 99, 2, 3, 4};
    game::giveItem(state, Const::Item::kHat);
    EXPECT_EQ(state.itemSlots, (std::array<int, 6>{1, 2, 3, 4, 10, 99}));  // compacted, then the first gap
    game::giveItem(state, Const::Item::kMatch);
    // The match filled the sixth slot, so the keyhole key finds none. No item is pushed out, and
    // the key still counts as found although the bar does not show it.
    game::giveItem(state, Const::Item::kKeyholeKey);
    EXPECT_EQ(state.itemSlots, (std::array<int, 6>{1, 2, 3, 4, 10, 7}));
    EXPECT_EQ(state.itemInfo[Const::Item::kKeyholeKey], Const::ItemInfo::kGetItem);
    game::useUpItem(state, Const::Item::kMemoFirstHalf);  // slot 1 empties; no compaction
    EXPECT_EQ(state.itemSlots, (std::array<int, 6>{1, 99, 3, 4, 10, 7}));
}

TEST_F(DebugToolsTest, TheSnapshotRestoresWhatWasSavedAndDefaultsWithoutOne) {
    // The load button's ".." refers to its parent, the menu, which is the board that closes after
    // a load. The save button has no such reference.
    eng::Object* menu = g.build(R"json({"name": "Menu", "components": [{"type": "MenuBoard"}], "children": [
        {"name": "Save", "components": [{"type": "DebugSaveButton"}]},
        {"name": "Load", "components": [{"type": "DebugLoadButton", "m_MenuBoardObj": ".."}]}]})json");
    // Without a snapshot: a new-game state.
    g.state().eventInfo.fill(1);
    // The opposite of the new-game value, so the 1 expected below must come from the load.
    g.state().southCurtainOpen = 0;
    menu->find("Load")->componentByType("DebugLoadButton")->receive("OnLoadButton", {});
    EXPECT_EQ(g.state().eventInfo, (std::array<int, 30>{}));
    EXPECT_EQ(g.state().southCurtainOpen, 1);
    EXPECT_EQ(g.state().westCurtainOpen, 0);
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(ui->take(), Strings{"DispTitle"});
    // The menu is looked for after a further frame, by which time it must have left the scene.
    g.frames(1);
    EXPECT_EQ(g->scene().findPath("/Menu"), nullptr);

    // The first load closed the menu, so the second half needs a new one.
    menu = g.build(R"json({"name": "Menu", "components": [{"type": "MenuBoard"}], "children": [
        {"name": "Save", "components": [{"type": "DebugSaveButton"}]},
        {"name": "Load", "components": [{"type": "DebugLoadButton", "m_MenuBoardObj": ".."}]}]})json");
    g.state().eventInfo[5] = 1;
    g.state().hintInfo[7] = 1;
    g.state().itemInfo[1] = 2;
    // The gap between slots 1 and 6 must come back as it was: a snapshot restores slots by
    // position and does not close up the bar.
    g.state().itemSlots = {1, 99, 99, 99, 99, 3};
    g.state().eggStatus = {1, 0, 1, 0};
    g.state().candleStatus = {0, 1, 0};
    g.state().westCurtainOpen = 1;
    g.state().panelWallNo = 3;
    g.state().bookshelfLockDigits = "12345";
    menu->find("Save")->componentByType("DebugSaveButton")->receive("OnSaveButton", {});
    EXPECT_NE(g->scene().findPath("/Menu"), nullptr);  // the board stays open
    // Play on.
    g.state().eventInfo.fill(1);
    g.state().itemSlots.fill(99);
    g.state().eggStatus.fill(1);
    // These values differ from the saved ones, so the checks after the load can tell restored
    // fields from untouched ones. The curtain returns to 1, while the wall stays at 5 although it
    // was 3 when the snapshot was taken.
    g.state().westCurtainOpen = 0;
    g.state().panelWallNo = 5;
    g.state().bookshelfLockDigits = "99999";
    menu->find("Load")->componentByType("DebugLoadButton")->receive("OnLoadButton", {});
    EXPECT_EQ(onesOf(g.state().eventInfo), std::vector<int>{5});
    EXPECT_EQ(onesOf(g.state().hintInfo), std::vector<int>{7});
    EXPECT_EQ(g.state().itemInfo[1], 2);
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{1, 99, 99, 99, 99, 3}));
    EXPECT_EQ(g.state().eggStatus, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(g.state().candleStatus, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(g.state().westCurtainOpen, 1);
    EXPECT_EQ(g.state().panelWallNo, 5);                // not part of the snapshot
    EXPECT_EQ(g.state().bookshelfLockDigits, "99999");  // nor the lock digits
    // After a load the ordinary keys hold the restored game too, so the next start would continue
    // from the snapshot: the eggs are stored as "1010", not as the "1111" played since.
    auto stored = g.store().readCommitted();
    EXPECT_EQ(std::get<std::string>(stored.at("TamagoStatus")), "1010");
    EXPECT_EQ(std::get<int>(stored.at("Item6")), 3);
}

TEST_F(DebugToolsTest, TheOverlayShowsTheFrameRateTwiceASecondAndTheScreenEveryFrame) {
    g.build(R"json({"name": "Canvas", "tag": "CanvasUI", "components": [{"type": "Canvas"}]})json");
    g->scene().sendToTag("UIController", "noop");
    eng::Object* overlay = g->scene().instantiate("boards/DebugUI", g->scene().findPath("/Canvas"));
    ASSERT_NE(overlay, nullptr);
    auto* fps = overlay->find("DebugUICanvas/DebugFPSText")->get<eng::Text>();
    auto* screen = overlay->find("DebugUICanvas/DebugScreenText")->get<eng::Text>();
    g.state().nowScreenNo = 211;
    g.frames(1);
    EXPECT_EQ(screen->text(), "211");
    std::vector<std::string> seen;
    // The rate refreshes every half second, which gives at most four refreshes in 120 frames. A
    // text is noted only when it differs from the one before, so a steady rate gives fewer
    // entries, and the bound is an upper limit.
    for (int i = 0; i < 120; ++i) {  // 2 s at 60 frames a second
        g.frames(1);
        if (seen.empty() || seen.back() != fps->text()) seen.push_back(fps->text());
    }
    EXPECT_LE(seen.size(), 5u);  // "" then at most four refreshes in two seconds
    EXPECT_EQ(fps->text(), "60.00");
    g.state().nowScreenNo = 446;
    // One frame is enough for the new screen number, unlike the frame rate, which may wait up to
    // half a second.
    g.frames(1);
    EXPECT_EQ(screen->text(), "446");

    // Its debug button opens the debug sheet, which leads to the console.
    overlay->find("DebugUICanvas/DebugButton")->get<eng::Button>()->click();
    // A frame passes after each click before the next object is looked up, giving the sheet and
    // its pages time to appear.
    g.frames(1);
    eng::Object* sheet = g->scene().findWithTag("DebugSheet");
    ASSERT_NE(sheet, nullptr);
    sheet->find("Pages/Initial/LinkDebugPage")->get<eng::Button>()->click();
    g.frames(1);
    eng::Object* page = sheet->find("Pages/DebugPage");
    ASSERT_NE(page, nullptr);
    // Logged before the console is opened, so the console must also show lines that are older than
    // itself.
    g->log().info("a line for the console");
    page->find("LinkConsole")->get<eng::Button>()->click();
    g.frames(2);
    auto* console = sheet->find("Pages/DebugConsole")->get<game::DebugConsole>();
    EXPECT_NE(console->visibleText().find("a line for the console"), std::string::npos);
}

}  // namespace
