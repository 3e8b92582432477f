/*
 * Leafs through a list of spreads by switching one on and the others off. Both arrow handlers go
 * through turnPage, which checks the range, plays the sound, moves pageNo_ and lets showPage bring
 * spreads, marks and arrows in line with it. startBoard calls showPage as well, so the reflected
 * page number decides which spread is open first.
 */
#include "game/inventory/ZoomBookBoard.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Messages.h"

namespace game {

void ZoomBookBoard::handlers(eng::HandlerTable<ZoomBookBoard>& t) {
    t.on("OnCloseButton", &ZoomBookBoard::onCloseButton);
    t.on("OnPrevButton", &ZoomBookBoard::onPrevButton).on("OnNextButton", &ZoomBookBoard::onNextButton);
}

void ZoomBookBoard::reflect(eng::Reflector& r) {
    reflectDocumentBoard(r);
    r.field("m_PageObj", page_);
    r.field("m_PageMarkObj", pageMark_);
    r.field("m_PrevButtonObj", prevButton_);
    r.field("m_PrevImageObj", prevImage_);
    r.field("m_NextButtonObj", nextButton_);
    r.field("m_NextImageObj", nextImage_);
    r.field("m_MarkOnColor", markOnColor_);
    r.field("m_MarkOffColor", markOffColor_);
    r.field("m_PageNo", pageNo_);
}

void ZoomBookBoard::onPrevButton() {
    turnPage(-1, prevImage_);
}
void ZoomBookBoard::onNextButton() {
    turnPage(1, nextImage_);
}

void ZoomBookBoard::turnPage(int step, const eng::ObjectRef& picture) {
    int page = pageNo_ + step;
    // The target is tested before anything changes: with 3 spreads, a step of 1 from page 2 gives
    // 3 and is dropped without a sound.
    if (tapBusy_ || page < 0 || page >= static_cast<int>(page_.size())) return;
    scene().sendToTag("AudioMixerController", msg::PlayBookTurnPageSound);
    pageNo_ = page;
    showPage();
    // A quick second turn first lands the last swell, so no arrow keeps a swollen size.
    punch_.kill(true);
    if (eng::Object* arrow = picture.get()) punch_ = eng::punchScale(*arrow, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 0);
}

void ZoomBookBoard::showPage() {
    int last = static_cast<int>(page_.size()) - 1;
    // The upper clamp must come first. With no spreads last is -1, so pageNo_ drops to -1 here,
    // the next test lifts it to 0, and both arrows end up hidden.
    if (pageNo_ > last) pageNo_ = last;
    if (pageNo_ < 0) pageNo_ = 0;
    for (int i = 0; i <= last; ++i)
        if (eng::Object* page = page_[static_cast<std::size_t>(i)].get()) page->setActive(i == pageNo_);
    for (std::size_t i = 0; i < pageMark_.size(); ++i)
        if (eng::Object* mark = pageMark_[i].get())
            if (auto* image = mark->get<eng::Image>())
                image->setColor(static_cast<int>(i) == pageNo_ ? markOnColor_ : markOffColor_);
    if (eng::Object* prev = prevButton_.get()) prev->setActive(pageNo_ > 0);
    if (eng::Object* next = nextButton_.get()) next->setActive(pageNo_ < last);
}

}  // namespace game
