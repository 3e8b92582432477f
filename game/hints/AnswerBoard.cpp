#include "game/hints/AnswerBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void AnswerBoard::reflect(eng::Reflector& r) {
    r.field("m_AnswerObj", answerTemplates_);
    r.field("m_AnswerNo", answerNo_);
    r.field("m_CloseImageObj", closeImage_);
}

int AnswerBoard::findAnswer(int hintNo) const {
    for (std::size_t i = 0; i < answerNo_.size() && i < static_cast<std::size_t>(kNoAnswer); ++i)
        if (answerNo_[i] == hintNo) return static_cast<int>(i);
    return kNoAnswer;
}

void AnswerBoard::awake() {
    int index = findAnswer(gameState(*this).hintNo);
    if (index == kNoAnswer || static_cast<std::size_t>(index) >= answerTemplates_.size()) return;
    const std::string& name = answerTemplates_[static_cast<std::size_t>(index)];
    if (!name.empty()) scene().instantiate(name, &object(), {0, 50, 0});
}

void AnswerBoard::onCloseButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(closeImage_.get(), [this] { scene().destroy(&object()); });
}

}  // namespace game
