#include "game/hints/AnswerBase.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/ui/PressFeedback.h"

namespace game {

void AnswerBase::handlers(eng::HandlerTable<AnswerBase>& t) {
    t.on("OnRightButton", &AnswerBase::onRightButton).on("OnLeftButton", &AnswerBase::onLeftButton);
}

void AnswerBase::reflect(eng::Reflector& r) {
    r.field("m_PageObj", page_);
    r.field("m_OnHint", recordsHint_);
    r.field("m_HintNo", hintNo_);
    r.field("m_SaveHintPageNo", saveHintPageNo_);
}

void AnswerBase::awake() {
    pages_.open(object(), page_, 0);
    pages_.showButtons();
    saveHintInfo();
}

void AnswerBase::onRightButton() {
    pages_.turn(object(), 1, [this] {
        pages_.showButtons();
        saveHintInfo();
    });
}

void AnswerBase::onLeftButton() {
    pages_.turn(object(), -1, [this] {
        pages_.showButtons();
        saveHintInfo();
    });
}

void AnswerBase::saveHintInfo() {
    // Unlike hint pages, an entry 0 here means page 0.
    if (recordsHint_)
        HintPages::recordFlags(scene(), gameState(*this), hintNo_, saveHintPageNo_, pages_.pageNo());
}

}  // namespace game
