// The item bar and the item zoom board: finding, selecting, zooming, combining, removing.
#include <gtest/gtest.h>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/inventory/ItemBar.h"
#include "game/inventory/ZoomItemBoard.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
namespace Item = Const::Item;
namespace Info = Const::ItemInfo;

// Joins a real item bar, gameplay controller and UI controller in a small scene built by hand.
// Items come in as messages to the controller, the bar shows them in six slots, and the zoom board
// opens below RoomLayer.
class ItemBarTest : public ::testing::Test {
protected:
    ItemBarTest() {
        sounds = g.recorder("AudioMixerController");
        // 99 marks an empty slot. It has to be filled in before the bar starts, since 0 would
        // count as an item number.
        g.state().itemSlots.fill(99);
        // Writes Slot1 to Slot6 as JSON, with a comma before all but the first. The names must
        // match the paths given in m_ItemImage and m_FrameImage below.
        std::string slots;
        for (int i = 1; i <= 6; ++i)
            slots += std::string(i > 1 ? "," : "") + "{\"name\": \"Slot" + std::to_string(i) +
                     "\", \"children\": [{\"name\": \"Item\", \"components\": [{\"type\": \"Image\"}]},"
                     "{\"name\": \"Frame\", \"components\": [{\"type\": \"Image\"}]}]}";
        g.build(R"json({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "components": [{"type": "ItemObj",
                "m_ItemImage": ["Slot1/Item", "Slot2/Item", "Slot3/Item", "Slot4/Item", "Slot5/Item", "Slot6/Item"],
                "m_FrameImage": ["Slot1/Frame", "Slot2/Frame", "Slot3/Frame", "Slot4/Frame", "Slot5/Frame", "Slot6/Frame"]}],
             "children": [)json" +
                slots + R"json(]},
            {"name": "RoomLayer"}]})json");
        // The pictures are indexed by item number, so their order is fixed: the scissors are item
        // 6, and entry 6, counted from 0, is "items/hasami".
        g.build(
            R"json({"name": "GameController", "tag": "GameController", "components": [{"type": "GameplayController",
            "m_ItemObj": "/Canvas/Bar", "m_ItemSprite": ["items/last_key", "items/houki", "items/memo1", "items/memo2",
            "items/memo", "items/hankachi", "items/hasami", "items/match", "items/key1", "items/hammer", "items/hat"]}]})json");
        g.build(R"json({"name": "UIController", "tag": "UIController",
            "components": [{"type": "UIController", "canvasParent": "/Canvas/RoomLayer"}]})json");
        bar = g->scene().findPath("/Canvas/Bar")->get<game::ItemBar>();
        g.frames(1);
    }
    // Goes through the controller's message, as a find in the game does, so that the slot, the
    // item's state and the board all change together. The frame gives the board time to appear.
    void get(int item) {
        g->scene().sendToTag("GameController", "GetItem", eng::MessageArg(item));
        g.frames(1);
    }
    // Slots count from 0 here, while the objects are named from 1: tapSlot(3) presses Slot4.
    void tapSlot(int slot) {
        bar->pressItemSlot(slot);
        g.frames(1);
    }
    std::vector<eng::Object*> boards() { return g->scene().findAllWithTag("ZoomItemBoard"); }
    // Gives the picture only if exactly one board is open. Otherwise the count comes back as "<0>"
    // or "<2>", so a failed comparison shows what was there.
    std::string boardPicture() {
        auto open = boards();
        return open.size() == 1 ? open[0]->find("ItemImage")->get<eng::Image>()->picture()
                                : "<" + std::to_string(open.size()) + ">";
    }
    eng::Color frame(int slot) {
        return g->scene()
            .findPath("/Canvas/Bar/Slot" + std::to_string(slot + 1) + "/Frame")
            ->get<eng::Image>()
            ->color();
    }
    // The board goes only after its button's punch, and 30 frames see that out. at(0) throws if no
    // board is open.
    void closeBoard() {
        boards().at(0)->componentByType("ZoomItemBoard")->receive("OnCloseButton", {});
        g.frames(30);
    }

    testing_support::GameEngine g;
    testing_support::MessageRecorder* sounds;
    game::ItemBar* bar;
};

// Also covers saving and the gap that a removed item leaves.
TEST_F(ItemBarTest, FoundItemsFillTheFirstGapAndOpenTheirZoomBoard) {
    get(Item::kBroom);
    get(Item::kMemoFirstHalf);
    get(Item::kScissors);
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{1, 2, 6, 99, 99, 99}));
    EXPECT_EQ(boardPicture(), "items/hasami");
    // A found item goes straight to the zoomed state, since its board opens at once.
    EXPECT_EQ(g.state().itemInfo[Item::kScissors], Info::kZoomItem);
    // The saved key counts slots from 1 and its value is the item number. Reading the committed
    // data shows that the find was saved without any further call.
    EXPECT_EQ(std::get<int>(g->store().readCommitted().at("Item3")), 6);

    // Slot 2 empties and the scissors stay in slot 3: the items behind a gap don't move up.
    g->scene().sendToTag("GameController", "DeleteItem", eng::MessageArg(Item::kMemoFirstHalf));
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{1, 99, 6, 99, 99, 99}));
    EXPECT_EQ(std::get<int>(g->store().readCommitted().at("Item2")), 99);
    // The empty slot's picture is hidden by making it fully transparent.
    EXPECT_EQ(g->scene().findPath("/Canvas/Bar/Slot2/Item")->get<eng::Image>()->color().a, 0.f);
    get(Item::kHat);
    // The hat, item 10, goes into the gap at slot 2 and not behind the scissors.
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{1, 10, 6, 99, 99, 99}));
    EXPECT_EQ(boards().size(), 1u);  // each new board replaced the last
}

TEST_F(ItemBarTest, ASeventhItemDoesNotFitButStillOpensItsBoard) {
    // Six items fill all the slots. Item 4, the whole memo, isn't among them, hence the jump from
    // 3 to 5 in the expected slots.
    for (int item : {Item::kBroom, Item::kMemoFirstHalf, Item::kMemoSecondHalf, Item::kHandkerchief,
                     Item::kScissors, Item::kMatch})
        get(item);
    std::size_t serial = g.log.lastSerial();
    get(Item::kHammer);
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{1, 2, 3, 5, 6, 7}));
    // The text is compared as a whole, so a change to the message in the bar needs the same change
    // here.
    bool logged = false;
    for (const auto& line : g.log.since(serial)) logged |= line.text == "*** ERROR -> ITEM OVER ***";
    EXPECT_TRUE(logged);
    EXPECT_EQ(boardPicture(), "items/hammer");
}

TEST_F(ItemBarTest, ATapSelectsASecondTapZoomsAndAnEmptySlotIsSilent) {
    // Written straight into the state, so no zoom boards open on the way. Slot index 2 is left
    // empty between filled ones.
    g.state().itemSlots = {1, 2, 99, 6, 99, 99};
    for (int item : {Item::kBroom, Item::kMemoFirstHalf, Item::kScissors})
        g.state().itemInfo[static_cast<std::size_t>(item)] = Info::kGetItem;
    sounds->take();
    tapSlot(2);
    EXPECT_TRUE(sounds->take().empty());

    tapSlot(0);
    EXPECT_EQ(g.state().itemInfo[Item::kBroom], Info::kSelectItem);
    // Selecting the scissors releases the broom: a tap on another item moves the selection and
    // doesn't add to it.
    tapSlot(3);
    EXPECT_EQ(g.state().itemInfo[Item::kBroom], Info::kGetItem);
    EXPECT_EQ(g.state().itemInfo[Item::kScissors], Info::kSelectItem);
    EXPECT_EQ(frame(0), bar->noSelectColor_);
    EXPECT_EQ(frame(3), bar->selectColor_);
    EXPECT_EQ(sounds->take(),
              (std::vector<std::string>{"PlaySystemButtonTapSound", "PlaySystemButtonTapSound"}));
    // One digit per item number, 1 for an item held and 2 for the selected one. In "0110002" items
    // 1 and 2 are held and item 6, the scissors, is selected.
    EXPECT_EQ(g->store().getString("ItemInfo").substr(0, 7), "0110002");

    tapSlot(3);
    EXPECT_EQ(g.state().itemInfo[Item::kScissors], Info::kZoomItem);
    EXPECT_EQ(boardPicture(), "items/hasami");
    EXPECT_EQ(frame(3), bar->selectColor_);  // the frame keeps its colour while zoomed
}

TEST_F(ItemBarTest, ClosingTheBoardReturnsTheZoomedItemAndClearsTheFrames) {
    g.state().itemSlots = {1, 6, 99, 99, 99, 99};
    g.state().itemInfo[Item::kBroom] = Info::kGetItem;
    g.state().itemInfo[Item::kScissors] = Info::kGetItem;
    // The first tap selects the broom and the second zooms it.
    tapSlot(0);
    tapSlot(0);  // zoom the broom
    tapSlot(1);  // select the scissors during the zoom
    ASSERT_EQ(boards().size(), 1u);
    eng::Component* board = boards()[0]->componentByType("ZoomItemBoard");
    sounds->take();
    board->receive("OnCloseButton", {});
    board->receive("OnCloseButton", {});  // a second tap during the punch is ignored
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    EXPECT_EQ(boards().size(), 1u);  // closes when the punch is over
    g.frames(30);
    EXPECT_TRUE(boards().empty());
    // Only the zoomed broom goes back to plain possession. The scissors stay selected, although
    // all six frames return to the unselected colour.
    EXPECT_EQ(g.state().itemInfo[Item::kBroom], Info::kGetItem);
    EXPECT_EQ(g.state().itemInfo[Item::kScissors], Info::kSelectItem);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(frame(slot), bar->noSelectColor_) << slot;
}

TEST_F(ItemBarTest, TheTwoMemoHalvesCombineIntoTheWholeMemo) {
    g.state().itemSlots = {1, 2, 3, 99, 99, 99};
    for (int item : {Item::kBroom, Item::kMemoFirstHalf, Item::kMemoSecondHalf})
        g.state().itemInfo[static_cast<std::size_t>(item)] = Info::kGetItem;
    // Combine needs one half zoomed and the other selected.
    auto* notices = g.recorder("NoticeLine");
    // Selects and then zooms the first half, which leaves the second one merely held.
    tapSlot(1);
    tapSlot(1);  // kMemoFirstHalf on the board
    sounds->take();
    boards().at(0)->componentByType("ZoomItemBoard")->receive("OnCombineButton", {});
    g.frames(1);
    EXPECT_EQ(g.state().itemSlots,
              (std::array<int, 6>{1, 2, 3, 99, 99, 99}));  // kMemoSecondHalf not selected: nothing
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayNotYetSound"}) << "but it says so";
    // The recorder writes a message with its argument behind the name, so this is ShowNotice
    // called with 2.
    EXPECT_EQ(notices->take(), std::vector<std::string>{"ShowNotice 2"});
    tapSlot(2);  // select kMemoSecondHalf while kMemoFirstHalf is zoomed
    boards().at(0)->componentByType("ZoomItemBoard")->receive("OnCombineButton", {});
    g.frames(1);
    // Both halves leave their slots and the whole memo, item 4, takes the first one freed, slot 2.
    // Slot 3 stays empty.
    EXPECT_EQ(g.state().itemSlots, (std::array<int, 6>{1, 4, 99, 99, 99, 99}));
    EXPECT_EQ(g.state().itemInfo[Item::kMemoFirstHalf], Info::kDeleteItem);
    EXPECT_EQ(g.state().itemInfo[Item::kMemoSecondHalf], Info::kDeleteItem);
    EXPECT_EQ(g.state().itemInfo[Item::kMemo], Info::kZoomItem);
    EXPECT_EQ(boardPicture(), "items/memo");
}

TEST_F(ItemBarTest, TheBoardHidesTheMovementButtonsAndTheMenuButton) {
    // Receives the messages meant for the buttons. Comparing the full lists shows that opening and
    // closing send one message each.
    auto* menu = g.recorder("MoveButton");
    get(Item::kBroom);
    EXPECT_EQ(menu->take(), std::vector<std::string>{"HideButton"});
    closeBoard();
    EXPECT_EQ(menu->take(), std::vector<std::string>{"UnHideButton"});
}

TEST(ItemBarLayout, TheBarStandsLowInThumbsReachAndTheBoardKeepsItsPlaceOnTheRoomLayer) {
    struct Case {
        int w, h;
        float barY, barScale, boardY, closeY;
    };
    // Only the bar's place and scale depend on the screen; the board and its close button have the
    // same heights in all three cases.
    const Case cases[] = {{1536, 2048, -540, 1.2f, 50, -280},
                          {1080, 2340, -810, 1, 50, -280},
                          {1080, 1920, -635.1f, 1, 50, -280}};
    for (const auto& c : cases) {
        testing_support::EngineOptions o;
        o.width = c.w;
        o.height = c.h;
        testing_support::GameEngine g(o);
        // The flags are set by hand, as no aspect is worked out here, and before the build, so the
        // bar finds them when it places itself.
        g.state().onAspect34 = c.w == 1536;
        g.state().onAspect919 = c.h == 2340;
        g.state().itemSlots.fill(99);
        // The game's canvas: a tablet's is matched by height.
        nlohmann::json canvas =
            nlohmann::json::parse(R"json({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Bar", "position": [0, -420], "components": [{"type": "ItemObj"}]},
                         {"name": "RoomLayer"}]})json");
        // 1 matches the canvas to the screen's height, 0 to its width. The expected heights are in
        // canvas units, so they depend on this choice.
        canvas["components"][0]["matchWidthOrHeight"] = c.w == 1536 ? 1 : 0;
        g.build(canvas.dump());
        g.build(R"json({"name": "GameController", "tag": "GameController",
            "components": [{"type": "GameplayController", "m_ItemObj": "/Canvas/Bar"}]})json");
        g.build(R"json({"name": "UIController", "tag": "UIController",
            "components": [{"type": "UIController", "canvasParent": "/Canvas/RoomLayer"}]})json");
        g.frames(1);
        eng::Object* bar = g->scene().findPath("/Canvas/Bar");
        // The bar is built at y -420, so the expected values can only come from its own placing.
        // The tolerance is for the fractional -635.1.
        EXPECT_NEAR(bar->localPosition().y, c.barY, 0.1) << c.w;
        EXPECT_EQ(bar->localScale().x, c.barScale) << c.w;
        g->scene().sendToTag("GameController", "GetItem", eng::MessageArg(Item::kBroom));
        g.frames(1);
        eng::Object* board = g->scene().findWithTag("ZoomItemBoard");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->localPosition().y, c.boardY) << c.w;
        EXPECT_EQ(board->find("CloseButton")->localPosition().y, c.closeY) << c.w;
    }
}

}  // namespace
