/*
 * Builds the state of a normal play-through by replaying, in table order, what each solved puzzle
 * gives. applyCheckpointSteps walks the steps and leaves the item bar to giveItem and useUpItem,
 * which change an item's state and its slot together.
 */
#include "game/debug/Checkpoints.h"

#include <algorithm>

#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/PuzzleTable.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {
using Op = CheckpointOp;
}  // namespace

void giveItem(GameState& state, int item) {
    state.itemInfo.at(static_cast<std::size_t>(item)) = Const::ItemInfo::kGetItem;
    // Moves the filled slots to the front in their old order: 4, empty, 7 becomes 4, 7, empty, and
    // the new item lands third. With a full bar the item is marked as found but gets no slot.
    auto end = std::stable_partition(state.itemSlots.begin(), state.itemSlots.end(),
                                     [](int s) { return s != Const::ItemSlot::kEmpty; });
    std::fill(end, state.itemSlots.end(), Const::ItemSlot::kEmpty);
    if (end != state.itemSlots.end()) *end = item;
}

// An item that is not in the bar still becomes used up. The gap left in the bar stays until the
// next giveItem closes it.
void useUpItem(GameState& state, int item) {
    state.itemInfo.at(static_cast<std::size_t>(item)) = Const::ItemInfo::kDeleteItem;
    auto slot = std::find(state.itemSlots.begin(), state.itemSlots.end(), item);
    if (slot != state.itemSlots.end()) *slot = Const::ItemSlot::kEmpty;
}

void applyCheckpointSteps(int n, const PuzzleTable& puzzles, GameState& state, SaveGame* saves) {
    const std::vector<Puzzle>& done = puzzles.puzzles();
    // A negative n applies nothing and one past the table applies every step.
    auto last = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(done.size())));
    for (std::size_t step = 0; step < last; ++step) {
        for (const Op& op : done[step].checkpoint) {
            switch (op.kind) {
                case Op::Event:
                    // at() throws on a number outside the array, with the earlier steps already
                    // applied.
                    state.eventInfo.at(static_cast<std::size_t>(op.number)) = Const::EventInfo::kOn;
                    break;
                case Op::Hint:
                    state.hintInfo.at(static_cast<std::size_t>(op.number)) = Const::HintInfo::kOn;
                    break;
                case Op::Give:
                    giveItem(state, op.number);
                    break;
                case Op::UseUp:
                    useUpItem(state, op.number);
                    break;
                case Op::AllEggsBroken:
                    state.eggStatus.fill(Const::EggBreak::kOn);
                    if (saves) saves->saveTamagoStatus();
                    break;
                case Op::AllCandlesLit:
                    state.candleStatus.fill(Const::CandleFire::kOn);
                    if (saves) saves->saveCandleStatus();
                    break;
            }
        }
    }
}

}  // namespace game
