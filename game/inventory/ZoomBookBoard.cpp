#include "game/inventory/ZoomBookBoard.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Messages.h"

namespace game {

void ZoomBookBoard::handlers(eng::HandlerTable<ZoomBookBoard>& t) {
    t.on("OnCloseButton", &ZoomBookBoard::OnCloseButton);
    t.on("OnPrevButton", &ZoomBookBoard::OnPrevButton).on("OnNextButton", &ZoomBookBoard::OnNextButton);
}

void ZoomBookBoard::reflect(eng::Reflector& r) {
    reflectDocumentBoard(r);
    r.field("m_PageObj", m_PageObj);
    r.field("m_PageMarkObj", m_PageMarkObj);
    r.field("m_PrevButtonObj", m_PrevButtonObj);
    r.field("m_PrevImageObj", m_PrevImageObj);
    r.field("m_NextButtonObj", m_NextButtonObj);
    r.field("m_NextImageObj", m_NextImageObj);
    r.field("m_MarkOnColor", m_MarkOnColor);
    r.field("m_MarkOffColor", m_MarkOffColor);
    r.field("m_PageNo", m_PageNo);
}

void ZoomBookBoard::OnPrevButton() {
    TurnPage(-1, m_PrevImageObj);
}
void ZoomBookBoard::OnNextButton() {
    TurnPage(1, m_NextImageObj);
}

void ZoomBookBoard::TurnPage(int step, const eng::ObjectRef& picture) {
    int page = m_PageNo + step;
    if (m_OnButton || page < 0 || page >= static_cast<int>(m_PageObj.size())) return;
    scene().sendToTag("AudioMixerController", msg::PlayBookTurnPageSound);
    m_PageNo = page;
    DispPage();
    // A quick second turn first lands the last swell, so no arrow keeps a swollen size.
    m_Punch.kill(true);
    if (eng::Object* arrow = picture.get()) m_Punch = eng::punchScale(*arrow, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 0);
}

void ZoomBookBoard::DispPage() {
    int last = static_cast<int>(m_PageObj.size()) - 1;
    if (m_PageNo > last) m_PageNo = last;
    if (m_PageNo < 0) m_PageNo = 0;
    for (int i = 0; i <= last; ++i)
        if (eng::Object* page = m_PageObj[static_cast<std::size_t>(i)].get()) page->setActive(i == m_PageNo);
    for (std::size_t i = 0; i < m_PageMarkObj.size(); ++i)
        if (eng::Object* mark = m_PageMarkObj[i].get())
            if (auto* image = mark->get<eng::Image>())
                image->setColor(static_cast<int>(i) == m_PageNo ? m_MarkOnColor : m_MarkOffColor);
    if (eng::Object* prev = m_PrevButtonObj.get()) prev->setActive(m_PageNo > 0);
    if (eng::Object* next = m_NextButtonObj.get()) next->setActive(m_PageNo < last);
}

}  // namespace game
