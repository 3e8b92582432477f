// The checkpoints of a normal play-through, in order: what each step adds to the game state.
// The skip board of debug mode applies them, and tests use them to seed a stage.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

struct GameState;
class SaveGame;

struct CheckpointOp {
    enum Kind { Event, Hint, Give, UseUp, AllEggsBroken, AllCandlesLit } kind;
    int number = 0;  // event, hint or item number
};

struct Checkpoint {
    const char* label;  // the stage still to play from this checkpoint ("\n" breaks the line)
    std::vector<CheckpointOp> ops;
};

/// Checkpoints 1 to 24, in order.
const std::array<Checkpoint, 24>& checkpoints();

/// Applies the steps 1 .. min(n, 24) to `state`, on top of what is there (a skip clears the
/// game first). With `saves`, steps 10 and 18 also save the eggs and candles.
void applyCheckpointSteps(int n, GameState& state, SaveGame* saves);

/// *give*: the item is found; the bar is compacted and the item takes the first free slot.
void giveItem(GameState& state, int item);
/// *use up*: the item is gone; its first slot empties (no compaction).
void useUpItem(GameState& state, int item);

}  // namespace game
