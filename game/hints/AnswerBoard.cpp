#include "game/hints/AnswerBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void AnswerBoard::reflect(eng::Reflector& r) {
    r.field("m_AnswerObj", m_AnswerObj);
    r.field("m_AnswerNo", m_AnswerNo);
    r.field("m_CloseImageObj", m_CloseImageObj);
}

int AnswerBoard::FindAnswer(int hintNo) const {
    for (std::size_t i = 0; i < m_AnswerNo.size() && i < static_cast<std::size_t>(kNoAnswer); ++i)
        if (m_AnswerNo[i] == hintNo) return static_cast<int>(i);
    return kNoAnswer;
}

void AnswerBoard::awake() {
    int index = FindAnswer(gameState(*this).hintNo);
    if (index == kNoAnswer || static_cast<std::size_t>(index) >= m_AnswerObj.size()) return;
    const std::string& name = m_AnswerObj[static_cast<std::size_t>(index)];
    if (!name.empty()) scene().instantiate(name, &object(), {0, 50, 0});
}

void AnswerBoard::OnCloseButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(m_CloseImageObj.get(), [this] { scene().destroy(&object()); });
}

}  // namespace game
