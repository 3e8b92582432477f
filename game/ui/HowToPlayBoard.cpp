/*
 * Shows one of five pages at a time and turns them in a ring. A turn button punches its picture,
 * and the page changes when the punch ends; closing works the same way and destroys the board. The
 * three buttons share tapBusy_, so one tap is dealt with at a time. awake has to fill the page
 * table before a page can be turned.
 */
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
    t.on("OnLeftButton", &HowToPlayBoard::onLeftButton).on("OnRightButton", &HowToPlayBoard::onRightButton);
    t.on("OnCloseButton", &HowToPlayBoard::onCloseButton);
}

void HowToPlayBoard::reflect(eng::Reflector& r) {
    r.field("m_Page1Obj", page1_);
    r.field("m_Page2Obj", page2_);
    r.field("m_Page3Obj", page3_);
    r.field("m_Page4Obj", page4_);
    r.field("m_Page5Obj", page5_);
    r.field("m_LeftButtonObj", leftButton_);
    r.field("m_RightButtonObj", rightButton_);
    r.field("m_CloseButtonObj", closeButton_);
    r.field("m_LeftButtonImageObj", leftButtonImage_);
    r.field("m_RightButtonImageObj", rightButtonImage_);
    r.field("m_CloseImageObj", closeImage_);
}

void HowToPlayBoard::awake() {
    if (gameState(*this).onAspect34) {
        // Tablets: the three buttons share one row under the pages.
        place(leftButton_, -kTabletSideButtonX, kTabletButtonY);
        place(rightButton_, kTabletSideButtonX, kTabletButtonY);
        place(closeButton_, 0, kTabletButtonY);
    }
    // The table takes copies, so the page references must be set by now. Their order makes pageNo_
    // the index: page1_ is 0, page5_ is 4.
    pageTable_ = {page1_, page2_, page3_, page4_, page5_};
    // No page is switched on here: the first is expected to be showing already.
    pageNo_ = 0;
}

void HowToPlayBoard::onLeftButton() {
    turnPage(-1, leftButtonImage_);
}

void HowToPlayBoard::onRightButton() {
    turnPage(1, rightButtonImage_);
}

void HowToPlayBoard::turnPage(int step, const eng::ObjectRef& picture) {
    if (tapBusy_) return;
    tapBusy_ = true;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    Punch(picture, kPageTurnPunchSeconds, [this, step] {
        showPage(pageNo_, false);
        pageNo_ += step;
        // Wraps at both ends: left from 0 gives -1, which becomes 4; right from 4 gives 5, which
        // becomes 0.
        if (pageNo_ < 0) pageNo_ = kPageCount - 1;
        if (pageNo_ > kPageCount - 1) pageNo_ = 0;
        showPage(pageNo_, true);
        tapBusy_ = false;
    });
}

void HowToPlayBoard::onCloseButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    Punch(closeImage_, kClosePunchSeconds, [this] { scene().destroy(&object()); });
}

void HowToPlayBoard::showPage(int pageNo, bool on) {
    // at() throws for an index outside 0 to 4; the wrap in turnPage keeps it inside.
    if (eng::Object* page = pageTable_.at(static_cast<std::size_t>(pageNo)).get()) page->setActive(on);
}

void HowToPlayBoard::Punch(const eng::ObjectRef& picture, float seconds, std::function<void()> done) {
    eng::Object* o = picture.get();
    if (!o) {
        // done must run even without a picture: turnPage clears tapBusy_ there, and without that
        // the three buttons would stay blocked.
        done();
        return;
    }
    eng::punchScale(*o, {0.5f, 0.5f, 0.5f}, seconds, 1, 0).onComplete(std::move(done));
}

}  // namespace game
