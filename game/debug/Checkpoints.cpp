#include "game/debug/Checkpoints.h"

#include <algorithm>

#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {
using Op = CheckpointOp;
constexpr int kEmpty = 99;
Op ev(int n) {
    return {Op::Event, n};
}
Op hint(int n) {
    return {Op::Hint, n};
}
Op give(int item) {
    return {Op::Give, item};
}
Op use(int item) {
    return {Op::UseUp, item};
}
}  // namespace

const std::array<Checkpoint, 24>& checkpoints() {
    using namespace Const::Item;
    static const std::array<Checkpoint, 24> table = {{
        {"ジョッキの\nお化け", {ev(1)}},
        {"皿の3色\nボタン押し", {ev(2)}},
        {"お化け目\n高さ合わせ", {ev(10), hint(10)}},
        {"鏡を拭く", {hint(8), ev(8), give(HANKACHI)}},
        {"十字窓\n数字4桁", {ev(9), use(HANKACHI)}},
        {"かぼちゃ①\nリボンカット", {ev(11), give(HASAMI)}},
        {"かぼちゃ②\nリボンカット", {ev(12)}},
        {"お化けの絵", {ev(13), use(HASAMI)}},
        {"ハンマーで\nタマゴを割る", {ev(18), give(HAMMER)}},
        {"タマゴの殻\n数字4桁", {hint(20), ev(19), use(HAMMER), {Op::AllEggsBroken}}},
        {"帽子の\n並び替え", {ev(20), give(HAT)}},
        {"本棚\n数字5桁", {hint(21), ev(21), use(HAT), give(CRYSTAL_BLUE)}},
        {"ほうきの取得", {ev(3), give(MEMO2)}},
        {"クモの巣の\nメモ取得", {give(HOUKI)}},
        {"棚の箱\nダイヤル回し", {give(MEMO1), use(HOUKI)}},
        {"かぼちゃ\nタワー", {ev(7), give(CRYSTAL_WHITE), use(MEMO), use(MEMO1), use(MEMO2)}},
        {"マッチを\n使う", {ev(14), give(MATCH)}},
        {"棚引き出し\n数字3桁", {hint(16), ev(15), use(MATCH), {Op::AllCandlesLit}}},
        {"カギを使う", {ev(16), give(KEY1)}},
        {"水晶 黄\nの取得", {give(CRYSTAL_RED), use(KEY1)}},
        {"水晶の\n仕掛け", {give(CRYSTAL_YELLOW)}},
        {"最後のカギ\nを使う", {ev(22), give(LAST_KEY)}},
        {"無限回廊", {use(LAST_KEY)}},
        {"全クリア", {ev(24)}},
    }};
    return table;
}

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

void applyCheckpointSteps(int n, GameState& state, SaveGame* saves) {
    int last = std::clamp(n, 0, static_cast<int>(checkpoints().size()));
    for (int step = 0; step < last; ++step) {
        for (const Op& op : checkpoints()[static_cast<std::size_t>(step)].ops) {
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
