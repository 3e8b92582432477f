// The checkpoints of a normal play-through: checkpoint n is the state after the first n puzzles
// of the puzzle table, each adding what its row's "checkpoint" gives. The skip board of debug
// mode applies them, and tests use them to seed a stage.
#pragma once

namespace game {

struct GameState;
class PuzzleTable;
class SaveGame;

/// Applies the checkpoints of puzzles 1 .. n (at most all of them) to `state`, on top of what
/// is there (a skip clears the game first). With `saves`, the steps that break every egg or
/// light every candle also save them.
void applyCheckpointSteps(int n, const PuzzleTable& puzzles, GameState& state, SaveGame* saves);

/// *give*: the item is found; the bar is compacted and the item takes the first free slot.
void giveItem(GameState& state, int item);
/// *use up*: the item is gone; its first slot empties (no compaction).
void useUpItem(GameState& state, int item);

}  // namespace game
