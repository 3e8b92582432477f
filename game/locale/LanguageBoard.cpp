#include "game/locale/LanguageBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace Lang = Const::Language;

void LanguageBoard::handlers(eng::HandlerTable<LanguageBoard>& t) {
    using B = LanguageBoard;
    t.on("OnEnglishButton", &B::OnEnglishButton).on("OnJapaneseButton", &B::OnJapaneseButton);
    t.on("OnCSButton", &B::OnCSButton).on("OnCTButton", &B::OnCTButton);
    t.on("OnKoreanButton", &B::OnKoreanButton).on("OnSpanishButton", &B::OnSpanishButton);
    t.on("OnGermanButton", &B::OnGermanButton).on("OnFrenchButton", &B::OnFrenchButton);
    t.on("OnRussianButton", &B::OnRussianButton).on("OnItalianButton", &B::OnItalianButton);
    t.on("OnPortugueseButton", &B::OnPortugueseButton).on("OnArabicButton", &B::OnArabicButton);
    t.on("OnCloseButton", &B::OnCloseButton);
}

void LanguageBoard::reflect(eng::Reflector& r) {
    r.field("m_EnglishButtonImage", m_EnglishButtonImage);
    r.field("m_JapaneseButtonImage", m_JapaneseButtonImage);
    r.field("m_CSButtonImage", m_CSButtonImage);
    r.field("m_CTButtonImage", m_CTButtonImage);
    r.field("m_SpanishButtonImage", m_SpanishButtonImage);
    r.field("m_FrenchButtonImage", m_FrenchButtonImage);
    r.field("m_GermanButtonImage", m_GermanButtonImage);
    r.field("m_RussianButtonImage", m_RussianButtonImage);
    r.field("m_PortugueseButtonImage", m_PortugueseButtonImage);
    r.field("m_ItalianButtonImage", m_ItalianButtonImage);
    r.field("m_KoreanButtonImage", m_KoreanButtonImage);
    r.field("m_ArabicButtonImage", m_ArabicButtonImage);
    r.field("m_CheckedSprite", m_CheckedSprite);
    r.field("m_UnCheckedSprite", m_UnCheckedSprite);
    r.field("m_CloseImageObj", m_CloseImageObj);
    r.field("m_OnButton", m_OnButton);
}

void LanguageBoard::awake() {
    SetCheckImage();
}

// Not guarded by m_OnButton: a language tapped while the board is closing still applies.
void LanguageBoard::chooseLanguage(int language) {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    gameState(*this).language = language;
    saveGame(*this).saveLanguage();
    SetCheckImage();
    engine().localization().setLanguage(Lang::CODES.at(static_cast<std::size_t>(language)));
}

std::array<eng::ObjectRef*, Lang::CODES.size()> LanguageBoard::checkImages() {
    return {&m_EnglishButtonImage, &m_JapaneseButtonImage, &m_CSButtonImage,         &m_CTButtonImage,
            &m_KoreanButtonImage,  &m_SpanishButtonImage,  &m_GermanButtonImage,     &m_FrenchButtonImage,
            &m_RussianButtonImage, &m_ItalianButtonImage,  &m_PortugueseButtonImage, &m_ArabicButtonImage};
}

void LanguageBoard::setPicture(eng::ObjectRef& ref, const std::string& picture) {
    eng::Object* holder = ref.get();
    if (auto* image = holder ? holder->get<eng::Image>() : nullptr) image->setPicture(picture);
}

void LanguageBoard::SetCheckImage() {
    GameState& state = gameState(*this);
    auto images = checkImages();
    for (eng::ObjectRef* image : images) setPicture(*image, m_UnCheckedSprite);
    // A stored number outside the table shows English, as start-up hands "en" to the facility.
    bool known = state.language >= 0 && state.language < static_cast<int>(images.size());
    setPicture(*images[known ? static_cast<std::size_t>(state.language) : 0], m_CheckedSprite);
}

void LanguageBoard::OnCloseButton() {
    if (m_OnButton) return;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    eng::Object* picture = m_CloseImageObj.get();
    if (!picture) {
        scene().destroy(&object());
        return;
    }
    eng::punchScale(*picture, {0.5f, 0.5f, 0.5f}, 0.1f, 1, 0).onComplete([this] {
        scene().destroy(&object());
    });
}

}  // namespace game
