#include "game/debug/Checkpoints.h"

#include <algorithm>

#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/PuzzleTable.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {
using Op = CheckpointOp;
constexpr int kEmpty = 99;
}  // namespace

void giveItem(GameState& state, int item) {
    state.itemInfo.at(static_cast<std::size_t>(item)) = Const::ItemInfo::GET_ITEM;
    auto end =
        std::stable_partition(state.itemTBL.begin(), state.itemTBL.end(), [](int s) { return s != kEmpty; });
    std::fill(end, state.itemTBL.end(), kEmpty);
    if (end != state.itemTBL.end()) *end = item;
}

void useUpItem(GameState& state, int item) {
    state.itemInfo.at(static_cast<std::size_t>(item)) = Const::ItemInfo::DELETE_ITEM;
    auto slot = std::find(state.itemTBL.begin(), state.itemTBL.end(), item);
    if (slot != state.itemTBL.end()) *slot = kEmpty;
}

void applyCheckpointSteps(int n, const PuzzleTable& puzzles, GameState& state, SaveGame* saves) {
    const std::vector<Puzzle>& done = puzzles.puzzles();
    auto last = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(done.size())));
    for (std::size_t step = 0; step < last; ++step) {
        for (const Op& op : done[step].checkpoint) {
            switch (op.kind) {
                case Op::Event:
                    state.eventInfo.at(static_cast<std::size_t>(op.number)) = Const::EventInfo::ON;
                    break;
                case Op::Hint:
                    state.hintInfo.at(static_cast<std::size_t>(op.number)) = Const::HintInfo::ON;
                    break;
                case Op::Give:
                    giveItem(state, op.number);
                    break;
                case Op::UseUp:
                    useUpItem(state, op.number);
                    break;
                case Op::AllEggsBroken:
                    state.tamagoStatus.fill(Const::TamagoStatusBreak::ON);
                    if (saves) saves->saveTamagoStatus();
                    break;
                case Op::AllCandlesLit:
                    state.candleStatus.fill(Const::CandleFire::ON);
                    if (saves) saves->saveCandleStatus();
                    break;
            }
        }
    }
}

}  // namespace game
