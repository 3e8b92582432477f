// The code lock configured from a template: turns checked against the template's solution
// under the table row's event and clue gate, what shows a wheel's value, the wheels kept in
// the game state, a template the lock cannot work with, and the shipped code locks against
// their table rows and wheel states.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/PuzzleTable.h"
#include "game/puzzles/CodeLock.h"
#include "support/GameFixture.h"

namespace {

namespace Const = game::Const;
using nlohmann::json;
using testing_support::GameEngine;
using Messages = std::vector<std::string>;

// A made-up lock on the drawer lock's row of the shipped table (event 16, clue hint 16): three
// wheels through a base of 4, opened by 3 0 2.
constexpr int kEvent = Const::Event::kDrawerLock;
// Index into the state's hintInfo. While that entry is off, even the right digits are refused with
// the not-yet sound.
constexpr int kClue = Const::Hint::kDrawerLock;

// Builds wheel k, counted from 1. Handler paths start at the object that holds the button, so the
// wheel's own button climbs one level with ".." to reach the lock, while Lower sits one level
// deeper and needs "../..".
json wheel(int k) {
    // The same number goes into the object name and the handlers: wheel 2 is Wheel2 and calls
    // OnButton2 and OnButton2Back.
    const std::string n = std::to_string(k);
    return {{"name", "Wheel" + n},
            {"components",
             {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", {"..:CodeLock.OnButton" + n}}}}},
            {"children",
             {{{"name", "Digit"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Zero"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Mark0"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Mark1"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Mark2"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Lower"},
               {"components",
                {{{"type", "Image"}},
                 {{"type", "Button"}, {"onClick", {"../..:CodeLock.OnButton" + n + "Back"}}}}}}}}};
}

// The tree holds three wheels whatever solution is passed in, so a lock with a bad or empty
// solution still has wheels to tap. A base of 4 gives the values 0 to 3, which three marks can
// show as a count.
json lockTemplate(const std::string& puzzle, json solution = {3, 0, 2}, int base = 4) {
    // The empty lists are filled per wheel in the loop below. The {n} in the picture path stands
    // for the wheel's value: a wheel at 3 shows screens/470_face3.
    json lock = {{"type", "CodeLock"},
                 {"m_Puzzle", puzzle},
                 {"m_Solution", solution},
                 {"m_Base", base},
                 {"m_LockImageObj", "Padlock"},
                 {"m_ButtonText", json::array()},
                 {"m_WheelImage", json::array()},
                 {"m_WheelPicture", "screens/470_face{n}"},
                 {"m_WheelMarks", json::array()},
                 {"m_ShownAtZero", json::array()}};
    // The outer braces hold a single object, which makes this a JSON array, so the loop can append
    // the wheels after the padlock.
    json children = {{{"name", "Padlock"},
                      {"components",
                       {{{"type", "Image"}},
                        {{"type", "LockImageObj"},
                         {"m_LockImage", "."},
                         {"m_LockSprite", "screens/250_lock"},
                         {"m_UnLockSprite", "screens/250_unlock"}}}}}};
    // Wheel names count from 1 but list positions from 0: Wheel1 fills the first entries and
    // answers to the first solution digit.
    for (int k = 1; k <= 3; ++k) {
        const std::string w = "Wheel" + std::to_string(k);
        lock["m_ButtonText"].push_back(w + "/Digit");
        lock["m_WheelImage"].push_back(w);
        lock["m_ShownAtZero"].push_back(w + "/Zero");
        // Marks go into one flat list, three per wheel in wheel order, so Wheel2/Mark0 lands at
        // index 3. Changing the nesting would hand marks to the wrong wheel.
        for (int m = 0; m < 3; ++m) lock["m_WheelMarks"].push_back(w + "/Mark" + std::to_string(m));
        children.push_back(wheel(k));
    }
    return {{"name", "Lock"}, {"components", {lock}}, {"children", children}};
}

// One engine and one game state last for the whole test, while open and close build and destroy
// locks on top of them. Table rows can therefore follow each other, but must set whatever state
// they depend on.
class CodeLockTest : public ::testing::Test {
protected:
    // Both recorders are in place, with a frame run, before a lock is built, so none of the lock's
    // messages is missed.
    CodeLockTest() : g(quiet()) {
        sounds = g.recorder("AudioMixerController");
        controller = g.controllerStandIn();
        g.frames(1);
    }
    // Static because it supplies g's constructor argument, before the fixture's members exist. The
    // log is still kept in g.log, where errorsSince reads it.
    static testing_support::EngineOptions quiet() {
        testing_support::EngineOptions options;
        options.echoLog = false;
        return options;
    }
    // Set the event, the clue and the stored digits before calling this: the wheels are compared
    // with them straight after its single frame.
    void open(const json& tree) {
        lock = g.build(tree.dump());
        g.frames(1);
    }
    // The frame after destroy lets the lock finish going away before the caller reads stored().
    // From then until the next open, the lock pointer must not be used, so read digits() and
    // padlock() first.
    void close() {
        g->scene().destroy(lock);
        g.frames(1);
    }
    // Clicks the upper button directly, without going through a screen position. The lookups are
    // not checked, so the wheel must be 1 to 3.
    void tap(int wheel) { lock->find("Wheel" + std::to_string(wheel))->get<eng::Button>()->click(); }
    // Joins the texts in wheel order, which makes the result directly comparable with the stored
    // string. Wheels that show nothing give an empty string.
    std::string digits() const {
        std::string shown;
        for (int k = 1; k <= 3; ++k)
            shown += lock->find("Wheel" + std::to_string(k) + "/Digit")->get<eng::Text>()->text();
        return shown;
    }
    std::string padlock() const { return lock->find("Padlock")->get<eng::Image>()->picture(); }
    // A reference into the game state: assign to it for the start digits of the next open, read it
    // after close for what was kept.
    std::string& stored() const { return g.state().drawerLockDigits; }
    // Take the serial from g.log.lastSerial() just before the step under test, so that errors
    // logged earlier do not count.
    std::vector<std::string> errorsSince(std::size_t serial) const {
        std::vector<std::string> out;
        for (const auto& line : g.log.since(serial))
            if (line.level == eng::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    // Declared ahead of the pointers below, which refer to objects living inside it.
    GameEngine g;
    testing_support::MessageRecorder* sounds;
    testing_support::ControllerStandIn* controller;
    eng::Object* lock = nullptr;
};

TEST_F(CodeLockTest, EachTurnIsCheckedUnderTheTableRowsEventAndClue) {
    struct Case {
        const char* name;
        const char* start;
        bool clue, solvedBefore;
        std::vector<int> taps;  // wheels 1..3
        const char* after;
        Messages sounds, controller;
        const char* padlock;
    };
    const Messages tapped{"PlayButtonTapSound"};
    // Messages are compared in order: the tap, then the lock's click, then the chime.
    const Messages opens{"PlayButtonTapSound", "PlayUnlockKeySound", "PlaySolveSound"};
    const Messages saved{"SaveEventInfo " + std::to_string(kEvent)};
    // In the wrapping row, wheel 2 goes from 3 past the base of 4 to 0, so 332 becomes 302, the
    // solution. The refused row reaches the same 302 and keeps it on the wheels, but saves
    // nothing.
    const Case cases[] = {
        {"wrong entry", "000", true, false, {1, 2}, "110", {tapped[0], tapped[0]}, {}, "screens/250_lock"},
        {"refused before its clue, saying not yet",
         "202",
         false,
         false,
         {1},
         "302",
         {"PlayButtonTapSound", "PlayNotYetSound"},
         {},
         "screens/250_lock"},
        {"solved", "202", true, false, {1}, "302", opens, saved, "screens/250_unlock"},
        {"solved by a wheel wrapping round its base",
         "332",
         true,
         false,
         {2},
         "302",
         opens,
         saved,
         "screens/250_unlock"},
        {"no turn once solved", "202", true, true, {1, 3}, "202", {}, {}, "screens/250_lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags and digits are written afresh for the row because the state carries over from the
        // row before, and they must be in place before open.
        g.state().eventInfo.at(kEvent) = c.solvedBefore ? Const::EventInfo::kOn : Const::EventInfo::kOff;
        g.state().hintInfo.at(kClue) = c.clue ? Const::HintInfo::kOn : Const::HintInfo::kOff;
        stored() = c.start;
        open(lockTemplate("DrawerLock"));
        EXPECT_EQ(digits(), c.start);
        for (int k : c.taps) tap(k);
        g.frames(30);  // the solve chime follows the lock's click
        EXPECT_EQ(digits(), c.after);
        EXPECT_EQ(sounds->take(), c.sounds);
        EXPECT_EQ(controller->take(), c.controller);
        EXPECT_EQ(padlock(), c.padlock);
        if (!c.solvedBefore) {
            tap(3);  // after a solve the wheels are dead; before it they go on turning
            // A row that expects a save message is a row that expects a solve. The takes above
            // emptied the recorders, so this one sees nothing but the extra tap.
            bool nowSolved = !c.controller.empty();
            EXPECT_EQ(sounds->take().empty(), nowSolved);
        }
        // Read before close, since the texts go with the lock. It includes the extra tap: the
        // wrong entry 110 has become 111 by now, and 111 must be stored.
        std::string shown = digits();
        close();
        EXPECT_EQ(stored(), shown) << "the wheels are kept when the screen closes";
    }
}

TEST_F(CodeLockTest, TheLowerHalfOfAWheelTurnsItBackAndOpensTheLockLikeTheUpperHalf) {
    g.state().hintInfo.at(kClue) = Const::HintInfo::kOn;
    stored() = "001";
    open(lockTemplate("DrawerLock"));
    // Clicks the wheel's Lower child, whose handler is the Back one; tap() reaches the upper half.
    auto back = [&](int wheel) {
        lock->find("Wheel" + std::to_string(wheel) + "/Lower")->get<eng::Button>()->click();
    };
    back(1);  // 0 turns back round to the base's last value
    EXPECT_EQ(digits(), "301");
    back(3);
    EXPECT_EQ(digits(), "300");
    // 300 misses the solution by its last wheel, so nothing may be saved yet.
    EXPECT_TRUE(controller->take().empty());
    tap(3);
    tap(3);
    // The two taps give 301 and then 302. No frame runs before this check, so the save and the new
    // padlock picture must come within the click itself.
    EXPECT_EQ(controller->take(), Messages{"SaveEventInfo " + std::to_string(kEvent)});
    EXPECT_EQ(padlock(), "screens/250_unlock");
}

TEST_F(CodeLockTest, EveryWayOfShowingAWheelFollowsItsValue) {
    // Covers both ends of the base and a value between: 0, 3 and 1.
    stored() = "031";
    open(lockTemplate("DrawerLock"));
    auto face = [&](int k) { return lock->find("Wheel" + std::to_string(k))->get<eng::Image>()->picture(); };
    // Draws the marks as text, a bar for a lit one and a dot for a dark one. Value v lights the
    // first v marks, so 1 reads "|..".
    auto marks = [&](int k) {
        std::string lit;
        for (int m = 0; m < 3; ++m)
            lit += lock->find("Wheel" + std::to_string(k) + "/Mark" + std::to_string(m))->activeSelf() ? '|'
                                                                                                       : '.';
        return lit;
    };
    auto zero = [&](int k) { return lock->find("Wheel" + std::to_string(k) + "/Zero")->activeSelf(); };
    struct Shown {
        const char* digit;
        const char* face;
        const char* marks;
        bool zero;
    };
    auto expectShown = [&](int k, const Shown& s) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lock->find("Wheel" + std::to_string(k) + "/Digit")->get<eng::Text>()->text(), s.digit);
        EXPECT_EQ(face(k), s.face);
        EXPECT_EQ(marks(k), s.marks);
        EXPECT_EQ(zero(k), s.zero);
    };
    expectShown(1, {"0", "screens/470_face0", "...", true});
    expectShown(2, {"3", "screens/470_face3", "|||", false});
    expectShown(3, {"1", "screens/470_face1", "|..", false});
    tap(2);  // 3 wraps round to 0
    tap(1);
    expectShown(1, {"1", "screens/470_face1", "|..", false});
    expectShown(2, {"0", "screens/470_face0", "...", true});
}

TEST_F(CodeLockTest, ALockItCannotWorkWithIsLoggedAndDoesNothing) {
    struct Case {
        const char* name;
        json tree;
        const char* logged;
    };
    // GhostBook passes the name check and fails later, for want of stored wheels. In the third row
    // the base is 4, so 3 is the highest digit and 4 is the first one out of range.
    const Case cases[] = {
        {"an unknown puzzle", lockTemplate("NoSuchLock"), "no puzzle \"NoSuchLock\""},
        {"a puzzle without wheels", lockTemplate("GhostBook"), "keeps no wheels for \"GhostBook\""},
        {"a solution outside the base", lockTemplate("DrawerLock", {3, 0, 4}), "outside m_Base"},
        {"no solution", lockTemplate("DrawerLock", json::array()), "m_Solution needs 1 to 9 wheels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.state().hintInfo.at(kClue) = Const::HintInfo::kOn;
        // One tap on wheel 1 would turn 202 into the solution 302 with the clue held, so a lock
        // that still worked would give itself away below.
        stored() = "202";
        std::size_t serial = g.log.lastSerial();
        open(c.tree);
        auto errors = errorsSince(serial);
        // Fatal on a mismatch, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_EQ(digits(), "") << "nothing is shown";
        tap(1);
        EXPECT_TRUE(sounds->take().empty());
        EXPECT_TRUE(controller->take().empty());
        close();
        EXPECT_EQ(stored(), "202") << "the state is left alone";
    }
}

// ---- the shipped code locks

std::vector<json> codeLocksOf(const json& object) {
    std::vector<json> out;
    // A missing key reads as an empty array, so an object without components or children simply
    // ends the search there.
    for (const auto& c : object.value("components", json::array()))
        if (c.value("type", "") == "CodeLock") out.push_back(c);
    // Nested locks are found at any depth. The returned vector lives as long as the loop, so its
    // elements can be moved out.
    for (const auto& child : object.value("children", json::array()))
        for (auto& c : codeLocksOf(child)) out.push_back(std::move(c));
    return out;
}

TEST_F(CodeLockTest, ShippedLocksNameTheirScreensRowAndStartFromWheelsTheyCanShow) {
    const std::filesystem::path screens = std::filesystem::path(GHOSTROOM_ASSET_DIR) / "templates/screens";
    const game::PuzzleTable& table = game::puzzleTable(*g.engine);
    // Fills the state with a new game's values, so the wheels examined below are the ones a
    // first-time player meets.
    g.state().initWithoutSavedGame();
    int locks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(screens)) {
        // The locks are copies, so they stay valid after the parsed file is gone, which happens
        // before the loop body runs.
        for (const json& lockData : codeLocksOf(json::parse(std::ifstream(entry.path())))) {
            ++locks;
            const auto name = lockData.at("m_Puzzle").get<std::string>();
            SCOPED_TRACE(entry.path().filename().string() + " " + name);
            const game::Puzzle* row = table.named(name);
            ASSERT_NE(row, nullptr);
            // A template's file name is its screen number: a row with screen 250 has to be found
            // in 250.json.
            EXPECT_EQ(std::to_string(row->screen), entry.path().stem().string());
            const std::string* wheels = g.state().wheelsOf(name);
            ASSERT_NE(wheels, nullptr);
            const auto solution = lockData.at("m_Solution").get<std::vector<int>>();
            const int base = lockData.value("m_Base", 10);
            // Fatal on a mismatch, as the loop indexes both with the same k.
            ASSERT_EQ(wheels->size(), solution.size()) << "one stored digit per wheel";
            for (std::size_t k = 0; k < solution.size(); ++k) {
                // Subtracting '0' turns the stored character into its value: '3' gives 3, which
                // fits a base of 4 but not of 3.
                EXPECT_LT((*wheels)[k] - '0', base) << "start of wheel " << k;
                EXPECT_LT(solution[k], base) << "solution of wheel " << k;
            }
        }
    }
    // Without this, an empty folder or a renamed component type would let the test pass with
    // nothing examined.
    EXPECT_GT(locks, 0);
}

}  // namespace
