// The wall views tell the truth: a lock, a box or a door that was opened is drawn open on its
// wall, from the saved events, and only the thing its own event opens changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Const.h"
#include "support/GameFixture.h"
#include "support/WallStand.h"

namespace {

namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::WallStand;

// One row per thing that can be opened: the wall and base screen it is drawn on, its object, the
// event that opens it and its picture in both states. An empty closedPicture means that picture()
// must return nothing while the event is off.
struct OpenedThing {
    const char* wall;
    int baseScreen;
    const char* object;
    int event;
    const char* closedPicture;
    const char* openPicture;
};

// Rows of one wall must stand together and share a base screen, because the test loop handles a
// wall at its first row and opens that row's screen for all of them.
const OpenedThing kThings[] = {
    {"PanelWall1", 100, "CompartmentOpen", Const::Event::kBookshelfLock, "", "screens/100_compartment_open"},
    {"PanelWall1", 100, "BoxOpen", Const::Event::kMemoDialLock, "", "screens/100_box_open"},
    {"PanelWall2", 200, "WindowOpen", Const::Event::kWindowLock, "", "screens/200_window_open"},
    {"PanelWall2", 200, "DrawerOpen", Const::Event::kDrawerLock, "", "screens/200_drawer_open"},
    {"PanelWall3", 300, "DoorOpen", Const::Event::kExitDoor, "", "screens/300_door_open"},
    {"PanelWall4", 410, "ChestOpen", Const::Event::kEggWheelLock, "", "screens/410_chest_open"},
    {"PanelWall4", 410, "CrystalBoxOpen", Const::Event::kCrystalsPlaced, "", "screens/410_crystal_box_open"},
    {"PanelWall5", 460, "TowerLock", Const::Event::kPumpkinTowerLock, "screens/460_lock",
     "screens/460_lock_open"},
};

class WallSolvedStatesTest : public ::testing::Test {
protected:
    WallSolvedStatesTest() {
        // The recorders' pointers are not kept, as these tests look at pictures and not at
        // messages.
        g.recorder("AudioMixerController");
        g.recorder("EffectController");
        g.controllerStandIn();
        g.frames(1);
    }
    // Clears all events before setting one, so nothing remains from an earlier round. A negative
    // number leaves everything closed.
    void onlyEvent(int e) {
        g.state().eventInfo.fill(Const::EventInfo::kOff);
        if (e >= 0) g.state().eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn;
    }
    /// The picture each opened thing of `wall` shows on the base screen just opened.
    static void expectPictures(WallStand& wall, const std::string& wallTag, int onEvent) {
        // Goes through all things of the wall, not just the one whose event is on, so a thing that
        // opens on another's event is caught.
        for (const OpenedThing& t : kThings) {
            if (wallTag != t.wall) continue;
            const char* expected = t.event == onEvent ? t.openPicture : t.closedPicture;
            EXPECT_EQ(wall.picture(t.object), expected)
                << t.object << " with only event " << onEvent << " on";
        }
    }

    GameEngine g;
};

TEST_F(WallSolvedStatesTest, EachThingIsDrawnOpenExactlyWhenItsEventIsOn) {
    // Starts with -1, the case where nothing has been opened. The events of other walls are
    // included too and must change nothing here.
    std::vector<int> events = {-1};
    for (const OpenedThing& t : kThings) events.push_back(t.event);
    std::string lastWall;
    for (const OpenedThing& t : kThings) {
        if (t.wall == lastWall) continue;  // one pass per wall: the table lists each wall's things together
        lastWall = t.wall;
        WallStand wall(g, t.wall);
        for (int e : events) {
            onlyEvent(e);
            // Stops the test on a wrong screen, since the picture checks that follow would be
            // reading another view.
            ASSERT_EQ(wall.open(t.baseScreen)->name(), "Screen" + std::to_string(t.baseScreen));
            expectPictures(wall, t.wall, e);
        }
    }
}

TEST_F(WallSolvedStatesTest, ComingBackToTheWallShowsWhatWasOpenedMeanwhile) {
    struct Visit {
        const char* wall;
        int base;
        int lockScreen;
        const char* object;
        int event;
        const char* openPicture;
    };
    const Visit visits[] = {
        {"PanelWall1", 100, 140, "BoxOpen", Const::Event::kMemoDialLock, "screens/100_box_open"},
        {"PanelWall2", 200, 250, "DrawerOpen", Const::Event::kDrawerLock, "screens/200_drawer_open"},
        {"PanelWall3", 300, 371, "DoorOpen", Const::Event::kExitDoor, "screens/300_door_open"},
        {"PanelWall5", 460, 470, "TowerLock", Const::Event::kPumpkinTowerLock, "screens/460_lock_open"},
    };
    for (const Visit& v : visits) {
        // Switches off the event left on by the previous visit, so the wall starts closed.
        onlyEvent(-1);
        WallStand wall(g, v.wall);
        wall.open(v.base);
        ASSERT_NE(wall.picture(v.object), v.openPicture) << v.object;
        wall.open(v.lockScreen);
        // Set while the lock's screen is open, without playing the lock. The same stand then
        // returns to the wall, so a view that kept its first pictures would fail.
        g.state().eventInfo.at(static_cast<std::size_t>(v.event)) = Const::EventInfo::kOn;
        wall.open(v.base);
        EXPECT_EQ(wall.picture(v.object), v.openPicture) << v.object;
    }
}

}  // namespace
