#include "game/ui/HowToPlayPage.h"

#include <array>

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

namespace {
constexpr eng::Vec3 kTabletPageMarkPosition{-340, 390, 0};
constexpr float kTextY = 160;

// Tip text x per language row and page column; each row is tuned to that language's texts.
using Row = std::array<float, 5>;
constexpr Row kEnglishTips = {115, 109, 39, 128, 57};
constexpr Row kJapaneseTips = {68, 97, 77, 23, 82};
constexpr Row kChineseTips = {86, 140, 94, 122, 82};
constexpr Row kKoreanTips = {37, 134, 111, 138, 117};
constexpr Row kSpanishTips = {122, 125, 90, 52, 35};
constexpr Row kGermanTips = {128, 90, 39, 22, 98};
constexpr Row kFrenchTips = {101, 46, 57, 33, 26};
constexpr Row kRussianTips = {103, 83, 77, 50, 116};
constexpr Row kItalianTips = {133, 94, 59, 26, 82};
constexpr Row kPortugueseTips = {137, 120, 107, 73, 68};
constexpr Row kArabicTips = {209, 129, 163, 204, 124};

const Row& rowFor(int language) {
    using namespace Const::Language;
    switch (language) {
        case kJapanese:
            return kJapaneseTips;
        case kChineseSimplified:
        case kChineseTraditional:
            return kChineseTips;
        case kKorean:
            return kKoreanTips;
        case kSpanish:
            return kSpanishTips;
        case kGerman:
            return kGermanTips;
        case kFrench:
            return kFrenchTips;
        case kRussian:
            return kRussianTips;
        case kItalian:
            return kItalianTips;
        case kPortuguese:
            return kPortugueseTips;
        case kArabic:
            return kArabicTips;
        default:
            return kEnglishTips;
    }
}
}  // namespace

void HowToPlayPage::reflect(eng::Reflector& r) {
    r.field("m_PageMarkObj", pageMark_);
}

float HowToPlayPage::textPositionX(int pageNo, int language) {
    const Row& row = rowFor(language);
    return pageNo >= 1 && pageNo <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(pageNo - 1)]
                                                                 : 0;
}

void HowToPlayPage::onEnable() {
    if (gameState(*this).onAspect34) {
        if (eng::Object* mark = pageMark_.get()) mark->setLocalPosition(kTabletPageMarkPosition);
    }
    onPageShown();
    setTextPosition();
}

void HowToPlayPage::onDisable() {
    sequence_.pause();
}

void HowToPlayPage::restartDemo() {
    resetObjects();
    sequence_.restart();
}

void HowToPlayPage::showRef(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}

void HowToPlayPage::setTextPosition() {
    if (eng::Object* text = object().find("LocalizeObj/Text"))
        text->setLocalPosition({textPositionX(pageNumber(), gameState(*this).language), kTextY, 0});
}

}  // namespace game
