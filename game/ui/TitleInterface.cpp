/*
 * Places the parts of the title screen each time it is enabled. Two screen shapes have positions
 * of their own; on other shapes the parts stay where they are. The menu row is then spaced by
 * whether the consent button is needed, and a message can ask for that step again on its own.
 */
#include "game/ui/TitleInterface.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"
#include "game/display/GetAspect.h"

namespace game {

namespace {
// An unset reference is skipped, so a layout may lack some of the parts.
void place(const eng::ObjectRef& ref, float x, float y) {
    if (eng::Object* o = ref.get()) o->setLocalPosition({x, y, 0});
}
}  // namespace

void TitleInterface::reflect(eng::Reflector& r) {
    r.field("m_TitleTextObj", titleText_);
    r.field("m_TitleButtonObj", titleButton_);
    r.field("m_TitleMenuButtonObj", titleMenuButton_);
    r.field("m_PromoBannerButtonObj", promoBannerButton_);
    r.field("m_HalvoBannerButtonObj", halvoBannerButton_);
}

void TitleInterface::onEnable() {
    GetAspect shape(engine().device());
    // The start sign stands below the rug where the title ghosts play, never over them.
    if (shape.isAspect34()) {
        place(titleText_, 0, 409);
        place(titleButton_, 0, -380);
        if (eng::Object* promo = promoBannerButton_.get()) promo->setActive(false);
    } else if (shape.isAspect919()) {
        place(titleButton_, 0, -430);
        place(titleMenuButton_, 0, -600);
        place(promoBannerButton_, 0, 470);
        place(halvoBannerButton_, 0, -800);
    }
    showTitleMenuButtons();
}

// Runs from onEnable and on the SetTitleMunuButton message, so it must give the full row whichever
// state came before.
void TitleInterface::showTitleMenuButtons() {
    eng::Object* row = object().find("TitleUIDynamicCanvas/TitleMenuButtonObj");
    if (!row) return;
    bool consent = gameState(*this).onDispConsentForm;
    struct Slot {
        const char* name;
        float withConsent, without;
    };
    // With consent, four buttons stand 150 apart from -225 to 225; without it, three stand 200
    // apart from -200 to 200. The consent button's 0 is not seen, as it is switched off below.
    const Slot slots[] = {{"LanguageButton", -225, -200},
                          {"HowToPlayButton", -75, 0},
                          {"PrivacyPolicyButton", 75, 200},
                          {"GDPRConsentFormButton", 225, 0}};
    for (const auto& s : slots)
        if (eng::Object* button = row->find(s.name))
            button->setLocalPosition({consent ? s.withConsent : s.without, 0, 0});
    if (eng::Object* form = row->find("GDPRConsentFormButton")) form->setActive(consent);
}

}  // namespace game
