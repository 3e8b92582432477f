// The title's language button: swells once, then asks for the language board.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class LanguageButton final : public eng::Behaviour<LanguageButton> {
public:
    static constexpr const char* kTypeName = "LanguageButton";
    static void handlers(eng::HandlerTable<LanguageButton>& t) {
        t.on("OnLanguageButton", &LanguageButton::onLanguageButton);
    }
    void reflect(eng::Reflector& r) override;

    void onLanguageButton();

private:
    void finishPress();

    bool tapBusy_ = false;
};

}  // namespace game
