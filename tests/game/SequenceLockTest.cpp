// The sequence lock configured from a template snippet for made-up puzzles of a table built
// here: wrong entries and their answer, the entry pips, the clue gate, a solve and what it saves, the lock
// once solved, a lock whose opened view saves its event, and templates the lock cannot work with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/PuzzleTable.h"
#include "game/puzzles/SequenceLock.h"
#include "support/GameFixture.h"

namespace {

namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;

// Both numbers repeat the Bells row of kTable, its "event" and its "clueHint", and index eventInfo
// and hintInfo in the game state. Change them together with that row.
constexpr int kBellsEvent = 27;
constexpr int kBellsClue = 28;

// Each row covers one kind of puzzle. Bells has an event and a clue that gates it, OpenBells has
// an event but no clue, and FoundBell names a found item in place of an event, which a sequence
// lock refuses.
const char* const kTable = R"({"items": ["bell"], "puzzles": [
  {"name": "Bells", "wall": 4, "screen": 455, "event": 27, "clueHint": 28, "hint": 0, "checkpoint": []},
  {"name": "OpenBells", "wall": 4, "screen": 456, "event": 26, "hint": 0, "checkpoint": []},
  {"name": "FoundBell", "wall": 4, "screen": 457, "foundItem": "bell", "hint": 0, "checkpoint": []}
]})";

// The handler path starts with ".." because the button sits directly below the object that carries
// the SequenceLock. The Off child is the unlit image, so a lit button is one whose Off is
// inactive.
std::string button(const std::string& name, const std::string& handler) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Button", "onClick": ["..:SequenceLock.)" +
           handler + R"("]}], "children": [{"name": "Off"}]})";
}

/// A lock of red and left buttons; `fields` completes its SequenceLock entry.
std::string lockTemplate(const std::string& fields) {
    // The text of `fields` lands between two commas, so it must be complete JSON members without a
    // comma at either end. m_ButtonOffImageObj follows the order of m_Symbols, red before left.
    // There are three pips whatever the length of the solution.
    return R"({"name": "Bells", "components": [{"type": "SequenceLock", )" + fields +
           R"(, "m_Symbols": ["red", "left"], "m_LockImageObj": "Lock",
              "m_ButtonOffImageObj": ["RedButton/Off", "LeftButton/Off"],
              "m_EntryPipObj": ["Pips/Pip1/On", "Pips/Pip2/On", "Pips/Pip3/On"], "m_ShakeObj": "Pips"}],
              "children": [{"name": "Lock"}, {"name": "Pips", "children": [
                {"name": "Pip1", "children": [{"name": "On"}]}, {"name": "Pip2", "children": [{"name": "On"}]},
                {"name": "Pip3", "children": [{"name": "On"}]}]}, )" +
           button("RedButton", "OnRedButton") + ", " + button("LeftButton", "OnLeftButton") + "]}";
}

// With red as symbol 1 and left as symbol 2, a solving entry is recorded as 2, 2, 1.
const std::string kBells = lockTemplate(R"("m_Puzzle": "Bells", "m_Solution": ["left", "left", "red"])");

class SequenceLockTest : public ::testing::Test {
protected:
    // The table has to be in the services before open() builds a lock, since m_Puzzle is looked up
    // in it by name. A table that fails to parse fails the test here but is not dereferenced.
    SequenceLockTest() {
        std::string error;
        auto table = game::PuzzleTable::parse(kTable, error);
        EXPECT_TRUE(table) << error;
        if (table) g->services().get<game::PuzzleTable>() = *table;
        sounds = g.recorder("AudioMixerController");
        notices = g.recorder("NoticeLine");
        controller = g.controllerStandIn();
    }
    // Builds the template and puts a recorder on its Lock child, which catches the UnlockKey
    // message. One frame runs before the caller gets the object. The checks are EXPECT with an
    // early return because ASSERT cannot be used in a function that returns a value.
    eng::Object* open(const std::string& json) {
        eng::Object* s = g.build(json);
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        lock =
            static_cast<MessageRecorder*>(s->find("Lock")->addComponent(std::make_unique<MessageRecorder>()));
        g.frames(1);
        return s;
    }
    // Through the handlers the template's buttons call.
    static void press(eng::Object* s, const std::vector<std::string>& handlers) {
        // No frame runs between the handlers, so a whole sequence arrives within one frame and a
        // test decides afterwards how much time passes.
        for (const auto& h : handlers) s->sendMessage(h);
    }
    /// The error lines logged after `mark`, one a line.
    std::string errorsSince(std::size_t mark) const {
        // Take `mark` from g.log.lastSerial() before the action under test; anything logged
        // earlier is left out. Lines below error level are skipped.
        std::string errors;
        for (const auto& line : g.log.since(mark))
            if (line.level == eng::LogLevel::Error) errors += line.text + "\n";
        return errors;
    }
    static std::size_t pipsLit(eng::Object* s) {
        std::size_t lit = 0;
        for (const char* pip : {"Pips/Pip1/On", "Pips/Pip2/On", "Pips/Pip3/On"})
            lit += s->find(pip)->activeSelf();
        return lit;
    }
    void clueFound() { g.state().hintInfo[kBellsClue] = Const::HintInfo::kOn; }
    bool eventOn(int e) const {
        return g.state().eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
    }

    GameEngine g;
    MessageRecorder* sounds;
    MessageRecorder* notices;
    // Owned by the Lock object of the template opened last. It dangles once that template is
    // destroyed, until the next open() sets it again.
    MessageRecorder* lock = nullptr;
    testing_support::ControllerStandIn* controller;
};

// Handler names for press(). In presses_ a left press is stored as 2 and a red one as 1, their
// places in m_Symbols counted from 1.
const char* const L = "OnLeftButton";
const char* const R = "OnRedButton";

TEST_F(SequenceLockTest, EveryPressAnswersAndTheLastPressesOpenItOnlyOnceItsClueIsKnown) {
    const std::string tap = "PlayButtonTapSound";
    struct Case {
        const char* name;
        bool clue;
        std::vector<std::string> presses;
        // The newest press stands last and places not yet filled hold 0, so left, red alone gives
        // 0, 2, 1.
        std::vector<int> recorded;
        std::size_t pipsLit;  // right after the last press
        Messages sounds;      // once the lock has answered
        Messages notices;
        bool opens;
    };
    // The longer run shows that entries are taken in blocks of three and not as a sliding window:
    // red, left, red is answered as wrong before the fourth tap sounds, then left, left, red is
    // judged by itself and solves.
    const Case cases[] = {
        {"wrong entry", true, {L, R, R}, {2, 1, 1}, 3, {tap, tap, tap, "PlayWrongTrySound"}, {}, false},
        {"too short", true, {L, R}, {0, 2, 1}, 2, {tap, tap}, {}, false},
        {"right entry before its clue",
         false,
         {L, L, R},
         {2, 2, 1},
         3,
         {tap, tap, tap, "PlayNotYetSound"},
         {"ShowNotice 0"},
         false},
        {"solve", true, {L, L, R}, {2, 2, 1}, 3, {tap, tap, tap, "PlaySolveSound"}, {}, true},
        {"solve at the end of a longer run",
         true,
         {R, L, R, L, L, R},
         {2, 2, 1},
         3,
         {tap, tap, tap, "PlayWrongTrySound", tap, tap, tap, "PlaySolveSound"},
         {},
         true},
    };
    for (const auto& c : cases) {
        // A fresh state drops the clue and the solved event of the case before; with the event
        // still on, the next lock would ignore its presses.
        g.state() = game::GameState{};
        if (c.clue) clueFound();
        eng::Object* s = open(kBells);
        press(s, c.presses);
        // Counted before any frame runs, because a wrong entry puts its pips out again later.
        EXPECT_EQ(pipsLit(s), c.pipsLit) << c.name;
        g.frames(30);
        EXPECT_EQ(s->get<game::SequenceLock>()->presses_, c.recorded) << c.name;
        EXPECT_EQ(sounds->take(), c.sounds) << c.name;
        EXPECT_EQ(notices->take(), c.notices) << c.name;
        // UnlockKey and SaveEventInfo 27 come together on a solve and are both absent otherwise,
        // also for the right entry made without its clue.
        EXPECT_EQ(lock->take(), c.opens ? Messages{"UnlockKey"} : Messages{}) << c.name;
        EXPECT_EQ(controller->take(), c.opens ? Messages{"SaveEventInfo 27"} : Messages{}) << c.name;
        EXPECT_EQ(eventOn(kBellsEvent), c.opens) << c.name;
        g->scene().destroy(s);
        g.frames(1);
    }
}

TEST_F(SequenceLockTest, AWrongFullEntryShakesThePipsAndTheNextEntryStartsAfresh) {
    clueFound();
    eng::Object* s = open(kBells);
    eng::Object* pips = s->find("Pips");
    press(s, {R, R, R});
    // Six frames fall within the shake; after thirty more the pips are back at exactly 0 and dark,
    // ready for a new entry.
    g.frames(6);
    EXPECT_NE(pips->localPosition().x, 0.f) << "shaking";
    g.frames(30);
    EXPECT_EQ(pips->localPosition().x, 0.f) << "back where it was";
    EXPECT_EQ(pipsLit(s), 0u);
    press(s, {L});
    EXPECT_EQ(pipsLit(s), 1u);
}

TEST_F(SequenceLockTest, ASolveFlashesCandleLightOverTheLockThatThenFades) {
    clueFound();
    eng::Object* s = open(kBells);
    press(s, {L, L, R});
    // The glow exists as soon as the last press is handled, before any frame. After 12 frames it
    // is partly transparent, and after 72 it has been removed.
    eng::Object* glow = s->find("SolveGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->localPosition().x, s->find("Lock")->localPosition().x);
    g.frames(12);
    const float fading = glow->get<eng::Image>()->color().a;
    EXPECT_LT(fading, 1.f);
    EXPECT_GT(fading, 0.f);
    g.frames(60);
    EXPECT_EQ(s->find("SolveGlow"), nullptr) << "gone once faded";
}

TEST_F(SequenceLockTest, APressLightsItsButtonForAMoment) {
    // No clue is set here: a press lights its button whether or not the lock could open yet.
    eng::Object* s = open(kBells);
    press(s, {L});
    EXPECT_FALSE(s->find("LeftButton/Off")->activeSelf());
    EXPECT_TRUE(s->find("RedButton/Off")->activeSelf());
    g.frames(6);
    EXPECT_TRUE(s->find("LeftButton/Off")->activeSelf());
}

TEST_F(SequenceLockTest, OnceSolvedPressesChangeNothing) {
    clueFound();
    eng::Object* s = open(kBells);
    press(s, {L, L, R});
    // Long enough for the light of the solving presses to go out. Otherwise the check below that
    // LeftButton/Off is active would fail because of them and not because of the ignored press.
    g.frames(30);
    sounds->take();
    lock->take();
    controller->take();
    press(s, {L, R});
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_TRUE(lock->take().empty());
    EXPECT_TRUE(controller->take().empty());
    EXPECT_TRUE(s->find("LeftButton/Off")->activeSelf());  // no light
    EXPECT_EQ(s->get<game::SequenceLock>()->presses_, (std::vector<int>{2, 2, 1}));

    // Opened again with its event on, it stays shut to presses.
    g->scene().destroy(s);
    g.frames(1);
    // The state is kept from the solve, so this new lock finds event 27 already on.
    s = open(kBells);
    press(s, {L});
    EXPECT_TRUE(sounds->take().empty());
}

TEST_F(SequenceLockTest, ALockWhoseOpenedViewSavesTheEventIsOpenOnlyOnItsScreen) {
    const std::string json =
        lockTemplate(R"("m_Puzzle": "OpenBells", "m_Solution": ["red"], "m_SavesEvent": false)");
    // OpenBells has no clueHint, so the lock opens without clueFound(). Its solution is one symbol
    // long, and the first red press is already a full entry.
    eng::Object* s = open(json);
    press(s, {R, R});
    EXPECT_TRUE(s->get<game::SequenceLock>()->opened());
    EXPECT_EQ(sounds->take(), Messages{"PlayButtonTapSound"});  // the second press is ignored
    EXPECT_EQ(lock->take(), Messages{"UnlockKey"});
    EXPECT_TRUE(controller->take().empty());
    g->scene().destroy(s);
    g.frames(1);
    // Nothing turned event 26 on, so the rebuilt lock starts shut and can be solved again.
    s = open(json);
    EXPECT_FALSE(s->get<game::SequenceLock>()->opened());
    press(s, {R});
    EXPECT_EQ(lock->take(), Messages{"UnlockKey"});
}

TEST_F(SequenceLockTest, ATemplateItCannotWorkWithIsLoggedAndDoesNothing) {
    struct Case {
        const char* name;
        std::string fields;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown puzzle", R"("m_Puzzle": "Nowhere", "m_Solution": ["red"])", "no puzzle \"Nowhere\""},
        {"solution symbol without a button", R"("m_Puzzle": "Bells", "m_Solution": ["red", "blue"])",
         "the solution's \"blue\" is none of m_Symbols"},
        {"empty solution", R"("m_Puzzle": "Bells", "m_Solution": [])", "the solution is empty"},
        {"a row without an event", R"("m_Puzzle": "FoundBell", "m_Solution": ["red"])",
         "has no event to save"},
    };
    // With the clue known, the silence checked below comes from the rejected template and not from
    // the clue gate.
    clueFound();
    for (const auto& c : cases) {
        // Taken before open(), since these errors are logged while the template is built or in its
        // first frame.
        const std::size_t mark = g.log.lastSerial();
        eng::Object* s = open(lockTemplate(c.fields));
        const std::string errors = errorsSince(mark);
        EXPECT_NE(errors.find(c.logged), std::string::npos) << c.name << ": " << errors;
        // Includes left, left, red, the entry that solves a working Bells lock, and presses both
        // buttons.
        press(s, {R, L, L, R});
        EXPECT_TRUE(sounds->take().empty()) << c.name;
        EXPECT_TRUE(lock->take().empty()) << c.name;
        EXPECT_TRUE(controller->take().empty()) << c.name;
        EXPECT_TRUE(s->find("RedButton/Off")->activeSelf()) << c.name;
        g->scene().destroy(s);
        g.frames(1);
    }
}

TEST_F(SequenceLockTest, ASymbolWithoutAHandlerIsLoggedAndDoesNothing) {
    const std::size_t mark = g.log.lastSerial();
    // The solution needs only red, which does have a handler, yet the unknown blue disables the
    // whole lock: the one red press that would solve it makes no sound and unlocks nothing.
    eng::Object* s = open(R"({"name": "Bells", "components": [{"type": "SequenceLock", "m_Puzzle": "Bells",
        "m_Symbols": ["red", "blue"], "m_Solution": ["red"], "m_LockImageObj": "Lock"}],
        "children": [{"name": "Lock"}]})");
    ASSERT_NE(s, nullptr);
    const std::string errors = errorsSince(mark);
    EXPECT_NE(errors.find("no button handler for the symbol \"blue\""), std::string::npos) << errors;
    clueFound();
    press(s, {R});
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_TRUE(lock->take().empty());
}

TEST_F(SequenceLockTest, AButtonOfASymbolTheLockDoesNotHaveIsLoggedAndIgnored) {
    clueFound();
    eng::Object* s = open(kBells);
    // Taken after open(), because this template is valid and the error appears only when the green
    // handler is called. The entry stays at 0, 0, 0, so the stray press uses up no place.
    const std::size_t mark = g.log.lastSerial();
    press(s, {"OnGreenButton"});
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_EQ(s->get<game::SequenceLock>()->presses_, (std::vector<int>{0, 0, 0}));
    EXPECT_NE(errorsSince(mark).find("enters \"green\", none of m_Symbols"), std::string::npos);
}

}  // namespace
