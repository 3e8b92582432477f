#include "game/hints/HintBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/PuzzleTable.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {

bool holds(const GameState& state, const HintStep& step) {
    auto i = static_cast<std::size_t>(step.index);
    switch (step.check) {
        case HintStep::Check::EventOpen:
            return state.eventInfo.at(i) == Const::EventInfo::OFF;
        case HintStep::Check::HintOpen:
            return state.hintInfo.at(i) == Const::HintInfo::OFF;
        case HintStep::Check::ItemMissing:
            return state.itemInfo.at(i) == Const::ItemInfo::NO_ITEM;
    }
    return false;
}

}  // namespace

void HintBoard::reflect(eng::Reflector& r) {
    r.field("m_HintObj", m_HintObj);
    r.field("m_CloseImageObj", m_CloseImageObj);
}

int HintBoard::ChooseHintNo(const GameState& state, const PuzzleTable& puzzles) {
    // The first step of the order of play not yet done is the one the player is stuck at.
    for (const HintStep& step : puzzles.hintSteps())
        if (holds(state, step)) return step.hint;
    return 0;
}

void HintBoard::awake() {
    GameState& state = gameState(*this);
    m_HintNo = ChooseHintNo(state, puzzleTable(*this));
    state.hintNo = m_HintNo;
    auto i = static_cast<std::size_t>(m_HintNo);
    if (i < m_HintObj.size() && !m_HintObj[i].empty())
        scene().instantiate(m_HintObj[i], &object(), {0, 50, 0});
}

void HintBoard::OnCloseButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(m_CloseImageObj.get(), [this] { scene().destroy(&object()); });
}

}  // namespace game
