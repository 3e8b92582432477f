// The page button that turns a hint or answer forward; it forwards its tap to the template
// root and nudges its arrow while it is shown.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class HintRightButton final : public eng::Behaviour<HintRightButton> {
public:
    static constexpr const char* kTypeName = "HintRightButton";
    static void handlers(eng::HandlerTable<HintRightButton>& t) {
        t.on("OnHintRightButton", &HintRightButton::onHintRightButton);
    }

    void onHintRightButton();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::TweenHandle tween_;
};

}  // namespace game
