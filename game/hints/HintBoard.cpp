#include "game/hints/HintBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {

enum class Check { EventOpen, HintOpen, ItemMissing };

struct Step {
    Check check;
    int index;
    int hintNo;
};

// The order of play: the first step not yet done is the one the player is stuck at.
constexpr Step kSteps[] = {
    {Check::EventOpen, Const::Event::SHIKAKE1, 1},
    {Check::EventOpen, Const::Event::SHIKAKE2, 2},
    {Check::EventOpen, Const::Event::SHIKAKE10, 10},
    {Check::HintOpen, Const::Hint::SHIKAKE8, 27},
    {Check::EventOpen, Const::Event::SHIKAKE8, 8},
    {Check::EventOpen, Const::Event::SHIKAKE9, 9},
    {Check::EventOpen, Const::Event::SHIKAKE11, 11},
    {Check::EventOpen, Const::Event::SHIKAKE12, 12},
    {Check::EventOpen, Const::Event::SHIKAKE13, 13},
    {Check::EventOpen, Const::Event::SHIKAKE18, 18},
    {Check::EventOpen, Const::Event::SHIKAKE19, 19},
    {Check::EventOpen, Const::Event::SHIKAKE20, 20},
    {Check::HintOpen, Const::Hint::SHIKAKE21, 21},
    {Check::EventOpen, Const::Event::SHIKAKE21, 22},
    {Check::EventOpen, Const::Event::SHIKAKE3, 3},
    {Check::ItemMissing, Const::Item::HOUKI, 4},
    {Check::ItemMissing, Const::Item::MEMO1, 5},
    {Check::EventOpen, Const::Event::SHIKAKE7, 6},
    {Check::EventOpen, Const::Event::SHIKAKE14, 14},
    {Check::EventOpen, Const::Event::SHIKAKE15, 15},
    {Check::EventOpen, Const::Event::SHIKAKE16, 16},
    {Check::EventOpen, Const::Event::SHIKAKE17, 17},
    {Check::ItemMissing, Const::Item::CRYSTAL_YELLOW, 26},
    {Check::EventOpen, Const::Event::SHIKAKE22, 23},
    {Check::EventOpen, Const::Event::DOOR, 24},
    {Check::EventOpen, Const::Event::SHIKAKE24, 25},
};

bool holds(const GameState& state, const Step& step) {
    auto i = static_cast<std::size_t>(step.index);
    switch (step.check) {
        case Check::EventOpen:
            return state.eventInfo.at(i) == Const::EventInfo::OFF;
        case Check::HintOpen:
            return state.hintInfo.at(i) == Const::HintInfo::OFF;
        case Check::ItemMissing:
            return state.itemInfo.at(i) == Const::ItemInfo::NO_ITEM;
    }
    return false;
}

}  // namespace

void HintBoard::reflect(eng::Reflector& r) {
    r.field("m_HintObj", m_HintObj);
    r.field("m_CloseImageObj", m_CloseImageObj);
}

int HintBoard::ChooseHintNo(const GameState& state) {
    for (const Step& step : kSteps)
        if (holds(state, step)) return step.hintNo;
    return 0;
}

void HintBoard::awake() {
    GameState& state = gameState(*this);
    m_HintNo = ChooseHintNo(state);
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
