#include "game/hints/AnswerBase.h"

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
    m_RightButtonObj = object().find("HintRightButton");
    m_LeftButtonObj = object().find("HintLeftButton");
    for (int i = 0; i < PageCount(); ++i) ShowPage(i, false);
    m_PageNo = 0;
    ShowPage(m_PageNo, true);
    SetPageButton();
}

void AnswerBase::OnRightButton() {
    TurnPage(1, "RightImageObj");
}

void AnswerBase::OnLeftButton() {
    TurnPage(-1, "LeftImageObj");
}

void AnswerBase::TurnPage(int step, const char* picture) {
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
        m_OnButton = false;
    });
}

void AnswerBase::ShowPage(int pageNo, bool on) {
    if (pageNo < 0 || pageNo >= PageCount()) return;
    show(m_PageObj[static_cast<std::size_t>(pageNo)], on);
}

void AnswerBase::SetPageButton() {
    show(m_RightButtonObj, false);
    show(m_LeftButtonObj, false);
    if (m_PageNo < PageCount() - 1) show(m_RightButtonObj, true);
    if (m_PageNo > 0) show(m_LeftButtonObj, true);
    SaveHintInfo();
}

void AnswerBase::SaveHintInfo() {
    if (!m_OnHint) return;
    // Unlike hint pages, an entry 0 here means page 0.
    for (std::size_t i = 0; i < m_SaveHintPageNo.size() && i < m_HintNo.size(); ++i) {
        if (m_SaveHintPageNo[i] != m_PageNo) continue;
        auto flag = static_cast<std::size_t>(m_HintNo[i]);
        if (AC::hintInfo.at(flag) == Const::HintInfo::OFF)
            scene().sendToTag("GameController", "SaveHintInfo", eng::MessageArg(m_HintNo[i]));
    }
}

}  // namespace game
