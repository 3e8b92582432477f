/*
 * Takes a typed or pasted code through to a loaded game. onLoadButton reads it: a bad code shows
 * its message, a good one goes into pending_ and is loaded at once or put to the player as a
 * question, answered through onReplaceButton or onKeepButton. load closes the open screens and
 * waits, then replaceGame swaps the game and reopens the room. Once load has begun, loading_ makes
 * the buttons do nothing.
 */
#include "game/ui/EnterCodeBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/TextField.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/room/PanelWall.h"
#include "game/ui/CloseBoard.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {
using TransferCode::Verdict;
}  // namespace

void EnterCodeBoard::handlers(eng::HandlerTable<EnterCodeBoard>& t) {
    t.on("OnLoadButton", &EnterCodeBoard::onLoadButton).on("OnPasteButton", &EnterCodeBoard::onPasteButton);
    t.on("OnClearButton", &EnterCodeBoard::onClearButton);
    t.on("OnReplaceButton", &EnterCodeBoard::onReplaceButton)
        .on("OnKeepButton", &EnterCodeBoard::onKeepButton);
    t.on("OnCloseButton", &EnterCodeBoard::onCloseButton);
}

void EnterCodeBoard::reflect(eng::Reflector& r) {
    r.field("m_FieldObj", field_);
    r.field("m_MessagesObj", messages_);
    r.field("m_ConfirmObj", confirm_);
    r.field("m_CloseImageObj", closeImage_);
}

// The names must match children of the messages object, because say compares them. The return
// after the switch covers a value that no case lists.
std::string_view EnterCodeBoard::messageFor(Verdict verdict) {
    switch (verdict) {
        case Verdict::Read:
            return "";
        case Verdict::Empty:
            return "Empty";
        case Verdict::NotACode:
            return "NotACode";
        case Verdict::Mistyped:
            return "Mistyped";
        case Verdict::Newer:
            return "Newer";
        case Verdict::Damaged:
            return "Damaged";
    }
    return "NotACode";
}

eng::TextField* EnterCodeBoard::field() const {
    eng::Object* o = field_.get();
    return o ? o->get<eng::TextField>() : nullptr;
}

void EnterCodeBoard::start() {
    if (eng::Object* o = confirm_.get()) o->setActive(false);
    say("");
    eng::TextField* typing = field();
    if (!typing) return;
    typing->setFilter(
        [](const std::string& text) { return TransferCode::grouped(TransferCode::normalised(text)); });
    typing->setFormat([](const std::string& text) { return TransferCode::inLines(text); });
    // An edit takes back the last message, which was about the old text.
    typing->onChange([this] { say(""); });
    typing->onSubmit([this] { onLoadButton(); });
}

void EnterCodeBoard::say(std::string_view name) {
    eng::Object* all = messages_.get();
    if (!all) return;
    // Each child is set on or off in one pass, so a new message also hides the one before it.
    for (eng::Object* message : all->children()) message->setActive(message->name() == name);
}

void EnterCodeBoard::onLoadButton() {
    eng::TextField* typing = field();
    if (loading_ || !typing) return;
    const TransferCode::Reading reading = TransferCode::read(typing->text());
    if (reading.verdict != Verdict::Read) {
        playSound(object(), msg::PlaySystemButtonTapSound);
        say(messageFor(reading.verdict));
        return;
    }
    // Kept in a member because the answer to the question arrives in a later call.
    pending_ = reading.game;
    // A state equal to a fresh game has no progress to lose, so it is replaced without asking.
    if (CarriedGame::of(gameState(*this)) == CarriedGame::fresh()) {
        load(pending_);
    } else {
        askBeforeReplacing();
    }
}

void EnterCodeBoard::askBeforeReplacing() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    // The question covers the field: typing stops while it is asked.
    if (eng::TextField* typing = field()) typing->blur();
    if (eng::Object* o = confirm_.get()) o->setActive(true);
}

void EnterCodeBoard::onReplaceButton() {
    // Acts only while the question is up, when pending_ holds the code it was asked about.
    if (eng::Object* o = confirm_.get(); o && o->activeSelf()) load(pending_);
}

void EnterCodeBoard::onKeepButton() {
    if (loading_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    if (eng::Object* o = confirm_.get()) o->setActive(false);
    // Undoes the blur from askBeforeReplacing; the code in the field is left for the player to
    // edit.
    if (eng::TextField* typing = field()) typing->focus();
}

void EnterCodeBoard::load(const CarriedGame& game) {
    if (loading_) return;
    // Not cleared again: the board is destroyed at the end of replaceGame.
    loading_ = true;
    playSound(object(), msg::PlayTapSound);
    // Open screens write their dials into the state as they close, at the end of this frame:
    // they close first, and the game is replaced once they are gone.
    for (int wall = 0; wall < 5; ++wall) scene().sendToTag(panelWallTagName(wall), msg::ClearScreen);
    // The lambda holds its own copy of the game, so it doesn't depend on the reference passed in.
    after(kLoadAfterScreensClose, [this, game] { replaceGame(game); });
}

void EnterCodeBoard::replaceGame(const CarriedGame& game) {
    saveGame(*this).replaceGame(game);
    // As a continue from the title: the room opens afresh on the loaded game.
    scene().sendToTag("UIController", msg::UnDispGamePlay);
    scene().sendToTag("UIController", msg::DispGamePlay);
    // Comes last, as the calls above still go through this board.
    scene().destroy(&object());
}

void EnterCodeBoard::onPasteButton() {
    if (loading_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    eng::ObjectRef self(&object());
    engine().textEntry().paste([this, self](std::optional<std::string> text) {
        // The text may arrive after the board has closed, so self is tested before a member is
        // touched.
        if (!self) return;
        eng::TextField* typing = field();
        if (text && typing) {
            typing->setText(*text);
        } else {
            say(kNothingToPaste);
        }
    });
}

void EnterCodeBoard::onClearButton() {
    if (loading_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    if (eng::TextField* typing = field()) typing->setText("");
    say("");
}

void EnterCodeBoard::onCloseButton() {
    // Closing now would destroy the board while the delayed replaceGame still needs it.
    if (loading_) return;
    closeBoard(*this, closeImage_.get(), tapBusy_);
}

}  // namespace game
