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
    eng::ObjectRef englishButtonImage_;
    eng::ObjectRef japaneseButtonImage_;
    eng::ObjectRef chineseSimplifiedButtonImage_;
    eng::ObjectRef chineseTraditionalButtonImage_;
    eng::ObjectRef spanishButtonImage_;
    eng::ObjectRef frenchButtonImage_;
    eng::ObjectRef germanButtonImage_;
    eng::ObjectRef russianButtonImage_;
    eng::ObjectRef portugueseButtonImage_;
    eng::ObjectRef italianButtonImage_;
    eng::ObjectRef koreanButtonImage_;
    eng::ObjectRef arabicButtonImage_;
    std::string checkedSprite_ = "locale/check_on";
    std::string uncheckedSprite_ = "locale/check_off";
    eng::ObjectRef closeImage_;

    void onEnglishButton() { chooseLanguage(Const::Language::kEnglish); }
    void onJapaneseButton() { chooseLanguage(Const::Language::kJapanese); }
    void onChineseSimplifiedButton() { chooseLanguage(Const::Language::kChineseSimplified); }
    void onChineseTraditionalButton() { chooseLanguage(Const::Language::kChineseTraditional); }
    void onKoreanButton() { chooseLanguage(Const::Language::kKorean); }
    void onSpanishButton() { chooseLanguage(Const::Language::kSpanish); }
    void onGermanButton() { chooseLanguage(Const::Language::kGerman); }
    void onFrenchButton() { chooseLanguage(Const::Language::kFrench); }
    void onRussianButton() { chooseLanguage(Const::Language::kRussian); }
    void onItalianButton() { chooseLanguage(Const::Language::kItalian); }
    void onPortugueseButton() { chooseLanguage(Const::Language::kPortuguese); }
    void onArabicButton() { chooseLanguage(Const::Language::kArabic); }
    void onCloseButton();

protected:
    void awake() override;

private:
    void chooseLanguage(int language);
    void setCheckImage();
    /// The check-mark pictures by language number.
    std::array<eng::ObjectRef*, Const::Language::kCodes.size()> checkImages();
    static void setPicture(eng::ObjectRef& ref, const std::string& picture);

    bool tapBusy_ = false;
};

}  // namespace game
