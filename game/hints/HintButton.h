// The top-bar hint button: asks for the hint board once its press feedback is over.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HintButton final : public eng::Behaviour<HintButton> {
public:
    static constexpr const char* kTypeName = "HintButton";
    static void handlers(eng::HandlerTable<HintButton>& t) {
        t.on("OnHintButton", &HintButton::onHintButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_HintImageObj", hintImage_); }

    eng::ObjectRef hintImage_;

    void onHintButton();

private:
    bool tapBusy_ = false;
};

}  // namespace game
