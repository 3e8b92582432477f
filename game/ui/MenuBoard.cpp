/*
 * Runs the in-game menu. Most entries go through openAndClose, which asks the UI controller for
 * the next screen and destroys this board; the close button destroys it after its press animation,
 * and the privacy policy leaves it open.
 */
#include "game/ui/MenuBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/privacy/PrivacyPolicyButton.h"
#include "game/ui/PressFeedback.h"

namespace game {

void MenuBoard::handlers(eng::HandlerTable<MenuBoard>& t) {
    t.on("OnGoTitleButton", &MenuBoard::onGoTitleButton)
        .on("OnHowToPlayButton", &MenuBoard::onHowToPlayButton);
    t.on("OnLanguageButton", &MenuBoard::onLanguageButton)
        .on("OnTransferButton", &MenuBoard::onTransferButton);
    t.on("OnSpecialThanksButton", &MenuBoard::onSpecialThanksButton);
    t.on("OnPrivacyPolicyButton", &MenuBoard::onPrivacyPolicyButton)
        .on("OnCloseButton", &MenuBoard::onCloseButton);
    t.on("OnTestSkipButton", &MenuBoard::onTestSkipButton).on("DestroyBoard", &MenuBoard::destroyBoard);
}

// Shows the number's digits as three dotted parts: 7 is padded to "007" and, with build 12, gives
// "Ver.0.0.7 (12)".
std::string MenuBoard::versionText(int versionNo, int buildNo) {
    std::string digits = std::to_string(versionNo);
    while (digits.size() < 3) digits = "0" + digits;  // below 100 reads as 0.x.y
    return "Ver." + digits.substr(0, 1) + "." + digits.substr(1, 1) + "." + digits.substr(2, 1) + " (" +
           std::to_string(buildNo) + ")";
}

void MenuBoard::start() {
    GameState& state = gameState(*this);
    if (eng::Object* o = versionText_.get())
        if (auto* text = o->get<eng::Text>()) text->setText(versionText(state.versionNo, state.buildNo));
    if (eng::Object* debug = debugButtonGroup_.get()) debug->setActive(state.onDebugMode);
    // The credits button and the debug group are never both switched on: debug mode decides
    // between them.
    if (eng::Object* thanks = object().find("SpecialThanksButton")) thanks->setActive(!state.onDebugMode);
}

// tapBusy_ is not cleared again, because the board is destroyed at the end; it makes a second tap
// do nothing, so only one screen is requested.
void MenuBoard::openAndClose(std::string_view request) {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    tapBusy_ = true;
    scene().sendToTag("UIController", request);
    scene().destroy(&object());
}

void MenuBoard::onPrivacyPolicyButton() {
    PrivacyPolicyButton::openPrivacyPolicy(engine());
}

void MenuBoard::onCloseButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    tapBusy_ = true;
    // The board lives on until the swell ends, so tapBusy_ must already be set to stop a second
    // close. Without a close picture it is destroyed at once.
    pressFeedback(closeImage_.get(), [this] { scene().destroy(&object()); });
}

void MenuBoard::onTestSkipButton() {
    scene().sendToTag("UIController", msg::DispTestSkipBoard);
    scene().destroy(&object());
}

// Lets the DestroyBoard message remove the board without sound or animation.
void MenuBoard::destroyBoard() {
    scene().destroy(&object());
}

}  // namespace game
