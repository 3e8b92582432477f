#include "game/ui/HowToPlayBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {
constexpr float kPageTurnPunchSeconds = 0.1f;
constexpr float kClosePunchSeconds = 0.2f;
constexpr float kTabletButtonY = -340;
constexpr float kTabletSideButtonX = 310;

void place(const eng::ObjectRef& ref, float x, float y) {
    if (eng::Object* o = ref.get()) o->setLocalPosition({x, y, 0});
}
}  // namespace

void HowToPlayBoard::handlers(eng::HandlerTable<HowToPlayBoard>& t) {
    t.on("OnLeftButton", &HowToPlayBoard::OnLeftButton).on("OnRightButton", &HowToPlayBoard::OnRightButton);
    t.on("OnCloseButton", &HowToPlayBoard::OnCloseButton);
}

void HowToPlayBoard::reflect(eng::Reflector& r) {
    r.field("m_Page1Obj", m_Page1Obj);
    r.field("m_Page2Obj", m_Page2Obj);
    r.field("m_Page3Obj", m_Page3Obj);
    r.field("m_Page4Obj", m_Page4Obj);
    r.field("m_Page5Obj", m_Page5Obj);
    r.field("m_LeftButtonObj", m_LeftButtonObj);
    r.field("m_RightButtonObj", m_RightButtonObj);
    r.field("m_CloseButtonObj", m_CloseButtonObj);
    r.field("m_LeftButtonImageObj", m_LeftButtonImageObj);
    r.field("m_RightButtonImageObj", m_RightButtonImageObj);
    r.field("m_CloseImageObj", m_CloseImageObj);
}

void HowToPlayBoard::awake() {
    if (gameState(*this).onAspect34) {
        // Tablets: the three buttons share one row under the pages.
        place(m_LeftButtonObj, -kTabletSideButtonX, kTabletButtonY);
        place(m_RightButtonObj, kTabletSideButtonX, kTabletButtonY);
        place(m_CloseButtonObj, 0, kTabletButtonY);
    }
    m_PageObjTable = {m_Page1Obj, m_Page2Obj, m_Page3Obj, m_Page4Obj, m_Page5Obj};
    m_PageNo = 0;
}

void HowToPlayBoard::OnLeftButton() {
    TurnPage(-1, m_LeftButtonImageObj);
}

void HowToPlayBoard::OnRightButton() {
    TurnPage(1, m_RightButtonImageObj);
}

void HowToPlayBoard::TurnPage(int step, const eng::ObjectRef& picture) {
    if (m_OnButton) return;
    m_OnButton = true;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    Punch(picture, kPageTurnPunchSeconds, [this, step] {
        ShowPage(m_PageNo, false);
        m_PageNo += step;
        if (m_PageNo < 0) m_PageNo = kPageCount - 1;
        if (m_PageNo > kPageCount - 1) m_PageNo = 0;
        ShowPage(m_PageNo, true);
        m_OnButton = false;
    });
}

void HowToPlayBoard::OnCloseButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    Punch(m_CloseImageObj, kClosePunchSeconds, [this] { scene().destroy(&object()); });
}

void HowToPlayBoard::ShowPage(int pageNo, bool on) {
    if (eng::Object* page = m_PageObjTable.at(static_cast<std::size_t>(pageNo)).get()) page->setActive(on);
}

void HowToPlayBoard::Punch(const eng::ObjectRef& picture, float seconds, std::function<void()> done) {
    eng::Object* o = picture.get();
    if (!o) {
        done();
        return;
    }
    eng::punchScale(*o, {0.5f, 0.5f, 0.5f}, seconds, 1, 0).onComplete(std::move(done));
}

}  // namespace game
