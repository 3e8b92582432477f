// A spot on a screen that opens another screen.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class ScreenButton final : public eng::Behaviour<ScreenButton> {
public:
    static constexpr const char* kTypeName = "ScreenButton";
    static void handlers(eng::HandlerTable<ScreenButton>& t) { t.on("OnButton", &ScreenButton::onButton); }
    void reflect(eng::Reflector& r) override {
        r.field("m_PanelWallTag", panelWallTag_);
        r.field("m_ButtonNo", buttonNo_);
    }
    void onButton();

    std::string panelWallTag_;
    int buttonNo_ = 0;
};

}  // namespace game
