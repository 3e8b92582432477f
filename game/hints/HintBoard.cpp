/*
 * Shows the hint that fits the player's progress. On awake it walks the puzzle steps in order,
 * stores the chosen number in the shared game state and creates the matching template as its own
 * child. Closing destroys the board after the press feedback.
 */
#include "game/hints/HintBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/PuzzleTable.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {

// True while the step is still to be done: its event or hint flag is off, or its item is not held.
// An index outside the table makes at() throw.
bool holds(const GameState& state, const HintStep& step) {
    auto i = static_cast<std::size_t>(step.index);
    switch (step.check) {
        case HintStep::Check::EventOpen:
            return state.eventInfo.at(i) == Const::EventInfo::kOff;
        case HintStep::Check::HintOpen:
            return state.hintInfo.at(i) == Const::HintInfo::kOff;
        case HintStep::Check::ItemMissing:
            return state.itemInfo.at(i) == Const::ItemInfo::kNoItem;
    }
    return false;
}

}  // namespace

void HintBoard::reflect(eng::Reflector& r) {
    r.field("m_HintObj", hintTemplates_);
    r.field("m_CloseImageObj", closeImage_);
}

int HintBoard::chooseHintNumber(const GameState& state, const PuzzleTable& puzzles) {
    // The first step of the order of play not yet done is the one the player is stuck at.
    for (const HintStep& step : puzzles.hintSteps())
        if (holds(state, step)) return step.hint;
    return 0;
}

void HintBoard::awake() {
    GameState& state = gameState(*this);
    hintNo_ = chooseHintNumber(state, puzzleTable(*this));
    // Published before the template is created, so the number is already in the state when the
    // template's own code runs.
    state.hintNo = hintNo_;
    auto i = static_cast<std::size_t>(hintNo_);
    // Number 0 is looked up like the others; a number past the list or an empty name creates
    // nothing.
    if (i < hintTemplates_.size() && !hintTemplates_[i].empty())
        scene().instantiate(hintTemplates_[i], &object(), {0, 50, 0});
}

void HintBoard::onCloseButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(closeImage_.get(), [this] { scene().destroy(&object()); });
}

}  // namespace game
