// Removes the object it sits on when tapped (a picture laid over a screen).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ScreenOnBack final : public eng::Behaviour<ScreenOnBack> {
public:
    static constexpr const char* kTypeName = "ScreenOnBack";
    static void handlers(eng::HandlerTable<ScreenOnBack>& t) {
        t.on("OnBackButton", &ScreenOnBack::OnBackButton);
    }
    void OnBackButton();
};

}  // namespace game
