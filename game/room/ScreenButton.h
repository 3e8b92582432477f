// A spot on a screen that opens another screen.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class ScreenButton final : public eng::Behaviour<ScreenButton> {
public:
    static constexpr const char* kTypeName = "ScreenButton";
    static void handlers(eng::HandlerTable<ScreenButton>& t) { t.on("OnButton", &ScreenButton::OnButton); }
    void reflect(eng::Reflector& r) override {
        r.field("m_PanelWallTag", m_PanelWallTag);
        r.field("m_ButtonNo", m_ButtonNo);
    }
    void OnButton();

    // The wall's tag as text, used as it stands, where ScreenArrowButton looks its tag up from a
    // number.
    std::string m_PanelWallTag;
    // The screen number requested; the wall's route() may still replace it with a variant.
    int m_ButtonNo = 0;
};

}  // namespace game
