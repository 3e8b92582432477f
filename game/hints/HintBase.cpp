#include "game/hints/HintBase.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void HintBase::handlers(eng::HandlerTable<HintBase>& t) {
    t.on("OnRightButton", &HintBase::OnRightButton).on("OnLeftButton", &HintBase::OnLeftButton);
    t.on("OnAnserButton", &HintBase::OnAnserButton);
}

void HintBase::reflect(eng::Reflector& r) {
    r.field("m_PageObj", m_PageObj);
    r.field("m_HintScreenNo", m_HintScreenNo);
    r.field("m_StartPageNo", m_StartPageNo);
    r.field("m_OnAnswer", m_OnAnswer);
    r.field("m_OnHint", m_OnHint);
    r.field("m_HintNo", m_HintNo);
    r.field("m_SaveHintPageNo", m_SaveHintPageNo);
}

void HintBase::awake() {
    m_AnswerButtonObj = object().find("HintAnswerButton");
    bool here = m_HintScreenNo != 0 && m_HintScreenNo == gameState(*this).nowScreenNo;
    pages_.open(object(), m_PageObj, here ? m_StartPageNo : 0);
    SetPageButton();
}

void HintBase::OnRightButton() {
    pages_.turn(object(), 1, [this] {
        SetPageButton();
        SaveHintInfo();
    });
}

void HintBase::OnLeftButton() {
    pages_.turn(object(), -1, [this] { SetPageButton(); });
}

void HintBase::OnAnserButton() {
    if (pages_.busy) return;
    pages_.busy = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    eng::Object* image = m_AnswerButtonObj ? m_AnswerButtonObj->find("AnswerImageObj") : nullptr;
    pressFeedback(image, [this] {
        pages_.busy = false;
        // The UI controller destroys the hint board, and this template with it.
        scene().sendToTag("UIController", msg::DispAnswerBoard);
    });
}

void HintBase::SetPageButton() {
    pages_.showButtons();
    if (eng::Object* answer = m_AnswerButtonObj.get()) answer->setActive(m_OnAnswer && pages_.onLastPage());
}

void HintBase::SaveHintInfo() {
    if (!m_OnHint || m_SaveHintPageNo.empty() || m_SaveHintPageNo.front() == 0) return;
    HintPages::recordFlags(scene(), gameState(*this), m_HintNo, m_SaveHintPageNo, pages_.pageNo());
}

}  // namespace game
