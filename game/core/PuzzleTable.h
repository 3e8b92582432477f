// The room's puzzles in the order of play, read from assets/puzzles.json: for each puzzle its
// wall and screens, the event that records it solved, the hint flag that gates its clue, its
// hint and answer, and what its checkpoint adds to the game. The hint board, the walls' solved
// views, the checkpoint skip board and the tools that write hints and play the room all read
// this one table, so a puzzle is changed in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Component;
class Engine;
class Assets;
class Log;
}  // namespace eng

namespace game {

/// One change a checkpoint makes to the game state.
struct CheckpointOp {
    enum Kind { Event, Hint, Give, UseUp, AllEggsBroken, AllCandlesLit } kind;
    int number = 0;  // event, hint or item number
};

struct Puzzle {
    std::string name;      // "BookshelfLock": the name tests, tools and the skip board use
    int wall = 0;          // 1..5, the wall view (PanelWallN) holding the puzzle
    int screen = 0;        // the screen the puzzle is played on
    int solvedScreen = 0;  // the view the wall opens instead of `screen` once solved (0: none)
    int event = -1;        // the event that records the puzzle solved (-1: finding an item does)
    int foundItem = -1;    // the item whose finding completes this step (-1: none)
    int clueHint = 0;      // the hint flag that must be on before a solution counts (0: none)
    int clueHintPage = 0;  // the hint shown while that flag is off (0: none)
    int hint = 0;          // the hint shown while the puzzle is not done
    bool answer = false;   // an answer board exists for `hint`
    std::vector<CheckpointOp> checkpoint;  // the state the skip board adds after this puzzle
};

/// One step of the hint board's choice: the first step whose condition holds gives the hint.
struct HintStep {
    enum class Check { EventOpen, HintOpen, ItemMissing } check;
    int index;  // event, hint flag or item number
    int hint;
};

class PuzzleTable {
public:
    static constexpr int kEvents = 30;
    static constexpr int kHints = 30;

    /// Reads the table; on a fault returns nothing and says in `error` which puzzle and field.
    static std::optional<PuzzleTable> parse(std::string_view json, std::string& error);
    /// The shipped table (puzzles.json of the assets); a table that does not read is logged
    /// and leaves the room without puzzles.
    static PuzzleTable load(const eng::Assets& assets, eng::Log& log);

    const std::vector<Puzzle>& puzzles() const { return puzzles_; }
    /// The hint board's steps, derived from the puzzles in order.
    const std::vector<HintStep>& hintSteps() const { return hintSteps_; }
    /// The puzzle played on `screen` that has a solved view, or null.
    const Puzzle* withSolvedView(int screen) const;
    const Puzzle* named(std::string_view name) const;
    /// The hint numbers that have an answer board, in the order of play.
    std::vector<int> answeredHints() const;
    /// The item number of an item name of the table ("broom"), or -1.
    int itemNumber(std::string_view name) const;

private:
    std::vector<std::string> items_;
    std::vector<Puzzle> puzzles_;
    std::vector<HintStep> hintSteps_;
};

/// The table of the game installed on the engine.
const PuzzleTable& puzzleTable(eng::Engine& engine);
const PuzzleTable& puzzleTable(const eng::Component& component);

}  // namespace game
