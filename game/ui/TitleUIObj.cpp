/*
 * Lays out the title screen whenever it is enabled, then arranges the menu row. The screen shape
 * picks one of two sets of positions, and any other shape moves nothing but the row. The row
 * depends on the consent state alone, which is why it can also be redone by message.
 */
#include "game/ui/TitleUIObj.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"
#include "game/display/GetAspect.h"

namespace game {

namespace {
// Sets z to 0 along with x and y, and passes over references with no object.
void place(const eng::ObjectRef& ref, float x, float y) {
    if (eng::Object* o = ref.get()) o->setLocalPosition({x, y, 0});
}
}  // namespace

void TitleUIObj::reflect(eng::Reflector& r) {
    r.field("m_TitleTextObj", m_TitleTextObj);
    r.field("m_TitleButtonObj", m_TitleButtonObj);
    r.field("m_TitleMenuButtonObj", m_TitleMenuButtonObj);
    r.field("m_PromoBannerButtonObj", m_PromoBannerButtonObj);
    r.field("m_HalvoBannerButtonObj", m_HalvoBannerButtonObj);
}

void TitleUIObj::onEnable() {
    GetAspect shape(engine().device());
    if (shape.CheckAspect34()) {
        place(m_TitleTextObj, 0, 409);
        place(m_TitleButtonObj, 0, -170);
        if (eng::Object* promo = m_PromoBannerButtonObj.get()) promo->setActive(false);
    } else if (shape.CheckAspect919()) {
        place(m_TitleButtonObj, 0, -250);
        place(m_TitleMenuButtonObj, 0, -350);
        place(m_PromoBannerButtonObj, 0, 470);
        place(m_HalvoBannerButtonObj, 0, -500);
    }
    SetTitleMunuButton();
}

// Both the positions and the consent button's visibility are set on every call, so the row can
// switch either way.
void TitleUIObj::SetTitleMunuButton() {
    eng::Object* row = object().find("TitleUIDynamicCanvas/TitleMenuButtonObj");
    if (!row) return;
    bool consent = gameState(*this).onDispConsentForm;
    struct Slot {
        const char* name;
        float withConsent, without;
    };
    // The columns are x with and without the consent button: LanguageButton moves from -225 to
    // -200 and HowToPlayButton from -75 to 0, closing the gap when only three buttons remain.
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
