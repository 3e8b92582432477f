// The title's language button: swells once, then asks for the language board.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class LanguageButton final : public eng::Behaviour<LanguageButton> {
public:
    static constexpr const char* kTypeName = "LanguageButton";
    static void handlers(eng::HandlerTable<LanguageButton>& t) {
        t.on("OnLanguageButton", &LanguageButton::OnLanguageButton);
    }
    void reflect(eng::Reflector& r) override;

    void OnLanguageButton();

private:
    void finishPress();

    bool m_OnButton = false;
};

}  // namespace game
