#include "game/hints/HintBase.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/PressFeedback.h"

namespace game {

using AC = ApplicationController;

namespace {
void show(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}
}  // namespace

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
    m_RightButtonObj = object().find("HintRightButton");
    m_LeftButtonObj = object().find("HintLeftButton");
    m_AnswerButtonObj = object().find("HintAnswerButton");
    for (int i = 0; i < PageCount(); ++i) ShowPage(i, false);
    m_PageNo = m_HintScreenNo != 0 && m_HintScreenNo == AC::nowScreenNo ? m_StartPageNo : 0;
    ShowPage(m_PageNo, true);
    SetPageButton();
}

void HintBase::OnRightButton() {
    TurnPage(1, "RightImageObj");
}

void HintBase::OnLeftButton() {
    TurnPage(-1, "LeftImageObj");
}

void HintBase::TurnPage(int step, const char* picture) {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), "PlaySystemButtonTapSound");
    const eng::ObjectRef& button = step > 0 ? m_RightButtonObj : m_LeftButtonObj;
    eng::Object* image = button ? button->find(picture) : nullptr;
    pressFeedback(image, [this, step] {
        ShowPage(m_PageNo, false);
        m_PageNo += step;
        ShowPage(m_PageNo, true);
        SetPageButton();
        if (step > 0) SaveHintInfo();
        m_OnButton = false;
    });
}

void HintBase::OnAnserButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), "PlaySystemButtonTapSound");
    eng::Object* image = m_AnswerButtonObj ? m_AnswerButtonObj->find("AnswerImageObj") : nullptr;
    pressFeedback(image, [this] {
        m_OnButton = false;
        // The UI controller destroys the hint board, and this template with it.
        scene().sendToTag("UIController", "DispAnswerBoard");
    });
}

void HintBase::ShowPage(int pageNo, bool on) {
    if (pageNo < 0 || pageNo >= PageCount()) return;
    show(m_PageObj[static_cast<std::size_t>(pageNo)], on);
}

void HintBase::SetPageButton() {
    show(m_RightButtonObj, false);
    show(m_LeftButtonObj, false);
    show(m_AnswerButtonObj, false);
    if (m_PageNo < PageCount() - 1) show(m_RightButtonObj, true);
    if (m_PageNo > 0) show(m_LeftButtonObj, true);
    if (m_OnAnswer && m_PageNo == PageCount() - 1) show(m_AnswerButtonObj, true);
}

void HintBase::SaveHintInfo() {
    if (!m_OnHint || m_SaveHintPageNo.empty() || m_SaveHintPageNo.front() == 0) return;
    for (std::size_t i = 0; i < m_SaveHintPageNo.size() && i < m_HintNo.size(); ++i) {
        if (m_SaveHintPageNo[i] != m_PageNo) continue;
        auto flag = static_cast<std::size_t>(m_HintNo[i]);
        if (AC::hintInfo.at(flag) == Const::HintInfo::OFF)
            scene().sendToTag("GameController", "SaveHintInfo", eng::MessageArg(m_HintNo[i]));
    }
}

}  // namespace game
