#include "game/ui/MenuBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/privacy/PrivacyPolicyButton.h"
#include "game/ui/PressFeedback.h"

namespace game {

void MenuBoard::handlers(eng::HandlerTable<MenuBoard>& t) {
    t.on("OnGoTitleButton", &MenuBoard::OnGoTitleButton)
        .on("OnHowToPlayButton", &MenuBoard::OnHowToPlayButton);
    t.on("OnLanguageButton", &MenuBoard::OnLanguageButton);
    t.on("OnSpecialThanksButton", &MenuBoard::OnSpecialThanksButton);
    t.on("OnPrivacyPolicyButton", &MenuBoard::OnPrivacyPolicyButton)
        .on("OnCloseButton", &MenuBoard::OnCloseButton);
    t.on("OnTestSkipButton", &MenuBoard::OnTestSkipButton).on("DestroyBoard", &MenuBoard::DestroyBoard);
}

std::string MenuBoard::versionText(int versionNo, int buildNo) {
    std::string digits = std::to_string(versionNo);
    while (digits.size() < 3) digits = "0" + digits;  // below 100 reads as 0.x.y
    return "Ver." + digits.substr(0, 1) + "." + digits.substr(1, 1) + "." + digits.substr(2, 1) + " (" +
           std::to_string(buildNo) + ")";
}

void MenuBoard::start() {
    GameState& state = gameState(*this);
    if (eng::Object* o = m_VersionText.get())
        if (auto* text = o->get<eng::Text>()) text->setText(versionText(state.versionNo, state.buildNo));
    if (eng::Object* debug = m_GrpDebugButtonObj.get()) debug->setActive(state.onDebugMode);
    if (eng::Object* thanks = object().find("SpecialThanksButton")) thanks->setActive(!state.onDebugMode);
}

void MenuBoard::openAndClose(std::string_view request) {
    if (m_OnButton) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    scene().sendToTag("UIController", request);
    scene().destroy(&object());
}

void MenuBoard::OnPrivacyPolicyButton() {
    PrivacyPolicyButton::openPrivacyPolicy(engine());
}

void MenuBoard::OnCloseButton() {
    if (m_OnButton) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    pressFeedback(m_CloseImageObj.get(), [this] { scene().destroy(&object()); });
}

void MenuBoard::OnTestSkipButton() {
    scene().sendToTag("UIController", msg::DispTestSkipBoard);
    scene().destroy(&object());
}

void MenuBoard::DestroyBoard() {
    scene().destroy(&object());
}

}  // namespace game
