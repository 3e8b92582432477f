/*
 * Lets the player pick a display language and marks the current one. Each language handler ends in
 * chooseLanguage, which stores the number in GameState, saves it, redraws the marks and switches
 * the engine's localization. That number indexes both checkImages and Lang::kCodes, so the two
 * must keep the same order. Closing is a separate step in onCloseButton.
 */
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
    t.on("OnEnglishButton", &B::onEnglishButton).on("OnJapaneseButton", &B::onJapaneseButton);
    t.on("OnCSButton", &B::onChineseSimplifiedButton).on("OnCTButton", &B::onChineseTraditionalButton);
    t.on("OnKoreanButton", &B::onKoreanButton).on("OnSpanishButton", &B::onSpanishButton);
    t.on("OnGermanButton", &B::onGermanButton).on("OnFrenchButton", &B::onFrenchButton);
    t.on("OnRussianButton", &B::onRussianButton).on("OnItalianButton", &B::onItalianButton);
    t.on("OnPortugueseButton", &B::onPortugueseButton).on("OnArabicButton", &B::onArabicButton);
    t.on("OnCloseButton", &B::onCloseButton);
}

void LanguageBoard::reflect(eng::Reflector& r) {
    r.field("m_EnglishButtonImage", englishButtonImage_);
    r.field("m_JapaneseButtonImage", japaneseButtonImage_);
    r.field("m_CSButtonImage", chineseSimplifiedButtonImage_);
    r.field("m_CTButtonImage", chineseTraditionalButtonImage_);
    r.field("m_SpanishButtonImage", spanishButtonImage_);
    r.field("m_FrenchButtonImage", frenchButtonImage_);
    r.field("m_GermanButtonImage", germanButtonImage_);
    r.field("m_RussianButtonImage", russianButtonImage_);
    r.field("m_PortugueseButtonImage", portugueseButtonImage_);
    r.field("m_ItalianButtonImage", italianButtonImage_);
    r.field("m_KoreanButtonImage", koreanButtonImage_);
    r.field("m_ArabicButtonImage", arabicButtonImage_);
    r.field("m_CheckedSprite", checkedSprite_);
    r.field("m_UnCheckedSprite", uncheckedSprite_);
    r.field("m_CloseImageObj", closeImage_);
    r.field("m_OnButton", tapBusy_);
}

void LanguageBoard::awake() {
    setCheckImage();
}

// Not guarded by tapBusy_: a language tapped while the board is closing still applies.
void LanguageBoard::chooseLanguage(int language) {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    // Written first because setCheckImage reads the number back from the game state; called
    // earlier, it would mark the previous language.
    gameState(*this).language = language;
    saveGame(*this).saveLanguage();
    setCheckImage();
    engine().localization().setLanguage(Lang::kCodes.at(static_cast<std::size_t>(language)));
}

// The order follows the language numbers, not the member declarations, where Spanish stands before
// Korean. The array's size comes from kCodes, so a code added without an entry here leaves a null
// pointer at the end, which setCheckImage would dereference.
std::array<eng::ObjectRef*, Lang::kCodes.size()> LanguageBoard::checkImages() {
    return {&englishButtonImage_,
            &japaneseButtonImage_,
            &chineseSimplifiedButtonImage_,
            &chineseTraditionalButtonImage_,
            &koreanButtonImage_,
            &spanishButtonImage_,
            &germanButtonImage_,
            &frenchButtonImage_,
            &russianButtonImage_,
            &italianButtonImage_,
            &portugueseButtonImage_,
            &arabicButtonImage_};
}

// An unset reference or an object without an Image is skipped, so one missing button picture does
// not stop the others from being updated.
void LanguageBoard::setPicture(eng::ObjectRef& ref, const std::string& picture) {
    eng::Object* holder = ref.get();
    if (auto* image = holder ? holder->get<eng::Image>() : nullptr) image->setPicture(picture);
}

void LanguageBoard::setCheckImage() {
    GameState& state = gameState(*this);
    auto images = checkImages();
    // Clearing every mark first means the previous choice need not be remembered.
    for (eng::ObjectRef* image : images) setPicture(*image, uncheckedSprite_);
    // A stored number outside the table shows English, as start-up hands "en" to the facility.
    bool known = state.language >= 0 && state.language < static_cast<int>(images.size());
    // A stored 4 marks the Korean picture; a stored -1 is not known and marks index 0.
    setPicture(*images[known ? static_cast<std::size_t>(state.language) : 0], checkedSprite_);
}

void LanguageBoard::onCloseButton() {
    if (tapBusy_) return;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    // Set before the swell starts, so a second tap during it cannot begin another close.
    tapBusy_ = true;
    eng::Object* picture = closeImage_.get();
    // Without a picture there is no tween whose end could remove the board, so it is destroyed at
    // once.
    if (!picture) {
        scene().destroy(&object());
        return;
    }
    eng::punchScale(*picture, {0.5f, 0.5f, 0.5f}, 0.1f, 1, 0).onComplete([this] {
        scene().destroy(&object());
    });
}

}  // namespace game
