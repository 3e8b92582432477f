// A code lock: wheels that each step on by one through a base (digits 0..9, gauge levels 0..4,
// pumpkin faces 0..5), the whole code checked against the solution after every accepted turn.
// The template configures everything: the puzzle's table name (its event records the lock
// solved, its clue hint must be on before the solution counts), the solution (one entry per
// wheel), the base and what shows a wheel's value. The wheels start from the puzzle's wheel
// state in GameState (GameState::wheelsOf) and are written back there when the screen closes.
//
// How to add a code lock:
// - the puzzle table (assets/puzzles.json): a row with its name, wall, screen, solvedScreen,
//   event, clueHint (0: the code counts at once), hint, answer and checkpoint;
// - GameState: a string field for its wheels, its start position in initWithoutSavedGame(),
//   its name in wheelsOf() and its report name in describeGameState() (GameHarness.cpp);
// - the screen's template: a "CodeLock" component with "m_Puzzle" (the table name),
//   "m_Solution" ([4, 7, 5, 3]), "m_Base" (10 unless told), "m_LockImageObj" (an object with
//   a LockImage) and what shows each wheel's value, any of: "m_ButtonText" (a Text per wheel
//   showing the number), "m_WheelImage" with "m_WheelPicture" (an Image per wheel showing the
//   picture named by the pattern, "{n}" standing for the value: "screens/470_face{n}"),
//   "m_WheelMarks" (marks grouped per wheel, the first `value` of its group shown),
//   "m_ShownAtZero" (an object per wheel shown only while the wheel reads 0);
//   "m_SolvedShowsSolution": true makes a lock that is already solved show its solution;
//   each wheel's button runs "CodeLock.OnButton1" .. "OnButton9" (wheel 0 .. 8);
// - pictures: the lock's locked and open pictures (its LockImage) and any wheel pictures;
// - texts: none of its own; the hint and answer pages of its table row.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/puzzles/PuzzleFeedback.h"

namespace game {

struct Puzzle;

class CodeLock final : public eng::Behaviour<CodeLock> {
public:
    static constexpr const char* kTypeName = "CodeLock";
    static constexpr std::size_t kMaxWheels = 9;

    static void handlers(eng::HandlerTable<CodeLock>& t);
    void reflect(eng::Reflector& r) override;

    /// Turns `wheel` on by `steps` (-1: back one) and checks the code, unless the lock is open.
    void turn(std::size_t wheel, int steps = 1);
    /// Whether the puzzle's event is on (false for a lock without a puzzle).
    bool solved() const;
    /// Whether a turn of this visit opened the lock.
    bool openedHere() const { return openedHere_; }
    /// `listener` hears each accepted turn, before its wheel moves.
    void onTurn(std::function<void(std::size_t wheel)> listener) { turnListener_ = std::move(listener); }

    const std::vector<int>& wheels() const { return wheels_; }
    eng::Object* lockImage() const { return lockImage_.get(); }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool configured(std::string& problem);
    void readWheels();
    void show(std::size_t wheel);
    void showMarks(std::size_t wheel);
    void checkCode();

    std::string puzzleName_;
    std::vector<int> solution_;
    int base_ = 10;
    bool solvedShowsSolution_ = false;
    eng::ObjectRef lockImage_;
    std::vector<eng::ObjectRef> valueText_;
    std::vector<eng::ObjectRef> wheelImage_;
    std::string wheelPicture_;
    std::vector<eng::ObjectRef> wheelMarks_;
    std::vector<eng::ObjectRef> shownAtZero_;
    std::vector<int> wheels_;

    const Puzzle* puzzle_ = nullptr;
    std::string* storedWheels_ = nullptr;  // null: the lock does nothing
    bool openedHere_ = false;
    std::function<void(std::size_t)> turnListener_;
    PuzzleFeedback feedback_;
};

}  // namespace game
