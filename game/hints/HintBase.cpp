/*
 * Drives one hint template: opening it on the right page, turning pages, and offering the answer
 * board at the end. The page state lives in pages_, whose single busy flag makes page turns and
 * the answer button wait for each other. Each finished turn comes back through a callback that
 * refreshes the buttons, and a forward turn also records hint flags.
 */
#include "game/hints/HintBase.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void HintBase::handlers(eng::HandlerTable<HintBase>& t) {
    t.on("OnRightButton", &HintBase::onRightButton).on("OnLeftButton", &HintBase::onLeftButton);
    t.on("OnAnserButton", &HintBase::onAnswerButton);
}

void HintBase::reflect(eng::Reflector& r) {
    r.field("m_PageObj", page_);
    r.field("m_HintScreenNo", hintScreenNo_);
    r.field("m_StartPageNo", startPageNo_);
    r.field("m_OnAnswer", offersAnswer_);
    r.field("m_OnHint", recordsHint_);
    r.field("m_HintNo", hintNo_);
    r.field("m_SaveHintPageNo", saveHintPageNo_);
}

void HintBase::awake() {
    answerButton_ = object().find("HintAnswerButton");
    // The start page applies only if the current screen is this hint's own; a hintScreenNo_ of 0
    // matches no screen, so such hints open at page 0.
    bool here = hintScreenNo_ != 0 && hintScreenNo_ == gameState(*this).nowScreenNo;
    pages_.open(object(), page_, here ? startPageNo_ : 0);
    setPageButton();
}

void HintBase::onRightButton() {
    pages_.turn(object(), 1, [this] {
        setPageButton();
        // Runs after the page number has moved, so flags are matched against the page just
        // reached. Turning left records nothing.
        saveHintInfo();
    });
}

void HintBase::onLeftButton() {
    pages_.turn(object(), -1, [this] { setPageButton(); });
}

void HintBase::onAnswerButton() {
    if (pages_.busy_) return;
    pages_.busy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    eng::Object* image = answerButton_ ? answerButton_->find("AnswerImageObj") : nullptr;
    pressFeedback(image, [this] {
        // Cleared before the message goes out, because this object may be gone once it is handled.
        pages_.busy_ = false;
        // The UI controller destroys the hint board, and this template with it.
        scene().sendToTag("UIController", msg::DispAnswerBoard);
    });
}

void HintBase::setPageButton() {
    pages_.showButtons();
    // The page number must already be current here, as the answer shows on the last page only.
    if (eng::Object* answer = answerButton_.get()) answer->setActive(offersAnswer_ && pages_.onLastPage());
}

void HintBase::saveHintInfo() {
    // A first entry of 0 switches recording off, and that is also the default list.
    if (!recordsHint_ || saveHintPageNo_.empty() || saveHintPageNo_.front() == 0) return;
    HintPages::recordFlags(scene(), gameState(*this), hintNo_, saveHintPageNo_, pages_.pageNo());
}

}  // namespace game
