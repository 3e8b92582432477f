/*
 * Writes the game in progress out as a transfer code when the board starts and copies that code on
 * request. The string made in start() feeds both the text, broken into lines, and the clipboard,
 * which gets it unbroken.
 */
#include "game/ui/TransferCodeBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/TransferCode.h"
#include "game/ui/CloseBoard.h"
#include "game/ui/PressFeedback.h"

namespace game {

void TransferCodeBoard::handlers(eng::HandlerTable<TransferCodeBoard>& t) {
    t.on("OnCopyButton", &TransferCodeBoard::onCopyButton);
    t.on("OnCloseButton", &TransferCodeBoard::onCloseButton);
}

void TransferCodeBoard::reflect(eng::Reflector& r) {
    r.field("m_CodeTextObj", codeText_);
    r.field("m_CopiedObj", copied_);
    r.field("m_CopyFailedObj", copyFailed_);
    r.field("m_CloseImageObj", closeImage_);
}

void TransferCodeBoard::start() {
    code_ = TransferCode::write(CarriedGame::of(gameState(*this)));
    if (eng::Object* o = codeText_.get())
        if (auto* text = o->get<eng::Text>()) text->setText(TransferCode::inLines(code_));
    if (eng::Object* o = copied_.get()) o->setActive(false);
    if (eng::Object* o = copyFailed_.get()) o->setActive(false);
}

void TransferCodeBoard::onCopyButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    // The callback tests this reference before it uses the captured `this`, so a result that comes
    // after the board is gone is dropped.
    eng::ObjectRef self(&object());
    engine().textEntry().copy(code_, [this, self](bool copied) {
        if (self) showCopyResult(copied);
    });
}

// Sets both notices on each result, so a second copy that ends differently replaces the first
// notice.
void TransferCodeBoard::showCopyResult(bool copied) {
    if (eng::Object* o = copied_.get()) o->setActive(copied);
    if (eng::Object* o = copyFailed_.get()) o->setActive(!copied);
}

void TransferCodeBoard::onCloseButton() {
    closeBoard(*this, closeImage_.get(), tapBusy_);
}

}  // namespace game
