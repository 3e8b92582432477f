// The language board: one button per display language, a check mark on the current one. A
// choice is stored and switches the localization at once; the board stays open until closed.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/Const.h"

namespace game {

class LanguageBoard final : public eng::Behaviour<LanguageBoard> {
public:
    static constexpr const char* kTypeName = "LanguageBoard";
    static void handlers(eng::HandlerTable<LanguageBoard>& t);
    void reflect(eng::Reflector& r) override;

    // The check-mark picture of each language's button.
    eng::ObjectRef m_EnglishButtonImage;
    eng::ObjectRef m_JapaneseButtonImage;
    eng::ObjectRef m_CSButtonImage;
    eng::ObjectRef m_CTButtonImage;
    eng::ObjectRef m_SpanishButtonImage;
    eng::ObjectRef m_FrenchButtonImage;
    eng::ObjectRef m_GermanButtonImage;
    eng::ObjectRef m_RussianButtonImage;
    eng::ObjectRef m_PortugueseButtonImage;
    eng::ObjectRef m_ItalianButtonImage;
    eng::ObjectRef m_KoreanButtonImage;
    eng::ObjectRef m_ArabicButtonImage;
    std::string m_CheckedSprite = "locale/check_on";
    std::string m_UnCheckedSprite = "locale/check_off";
    eng::ObjectRef m_CloseImageObj;

    void OnEnglishButton() { chooseLanguage(Const::Language::ENGLISH); }
    void OnJapaneseButton() { chooseLanguage(Const::Language::JAPANESE); }
    void OnCSButton() { chooseLanguage(Const::Language::CHINESE_SIMPLIFIED); }
    void OnCTButton() { chooseLanguage(Const::Language::CHINESE_TRADITIONAL); }
    void OnKoreanButton() { chooseLanguage(Const::Language::KOREAN); }
    void OnSpanishButton() { chooseLanguage(Const::Language::SPANISH); }
    void OnGermanButton() { chooseLanguage(Const::Language::GERMAN); }
    void OnFrenchButton() { chooseLanguage(Const::Language::FRENCH); }
    void OnRussianButton() { chooseLanguage(Const::Language::RUSSIAN); }
    void OnItalianButton() { chooseLanguage(Const::Language::ITALIAN); }
    void OnPortugueseButton() { chooseLanguage(Const::Language::PORTUGUESE); }
    void OnArabicButton() { chooseLanguage(Const::Language::ARABIC); }
    void OnCloseButton();

protected:
    void awake() override;

private:
    void chooseLanguage(int language);
    void SetCheckImage();
    /// The check-mark pictures by language number.
    std::array<eng::ObjectRef*, Const::Language::CODES.size()> checkImages();
    static void setPicture(eng::ObjectRef& ref, const std::string& picture);

    bool m_OnButton = false;
};

}  // namespace game
