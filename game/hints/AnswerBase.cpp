#include "game/hints/AnswerBase.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/ui/PressFeedback.h"

namespace game {

void AnswerBase::handlers(eng::HandlerTable<AnswerBase>& t) {
    t.on("OnRightButton", &AnswerBase::OnRightButton).on("OnLeftButton", &AnswerBase::OnLeftButton);
}

void AnswerBase::reflect(eng::Reflector& r) {
    r.field("m_PageObj", m_PageObj);
    r.field("m_OnHint", m_OnHint);
    r.field("m_HintNo", m_HintNo);
    r.field("m_SaveHintPageNo", m_SaveHintPageNo);
}

void AnswerBase::awake() {
    pages_.open(object(), m_PageObj, 0);
    pages_.showButtons();
    SaveHintInfo();
}

void AnswerBase::OnRightButton() {
    pages_.turn(object(), 1, [this] {
        pages_.showButtons();
        SaveHintInfo();
    });
}

void AnswerBase::OnLeftButton() {
    pages_.turn(object(), -1, [this] {
        pages_.showButtons();
        SaveHintInfo();
    });
}

void AnswerBase::SaveHintInfo() {
    // Unlike hint pages, an entry 0 here means page 0.
    if (m_OnHint)
        HintPages::recordFlags(scene(), gameState(*this), m_HintNo, m_SaveHintPageNo, pages_.pageNo());
}

}  // namespace game
