// A page button of hints and answers: forwards its tap to the template root.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HintLeftButton final : public eng::Behaviour<HintLeftButton> {
public:
    static constexpr const char* kTypeName = "HintLeftButton";
    static void handlers(eng::HandlerTable<HintLeftButton>& t) {
        t.on("OnHintLeftButton", &HintLeftButton::onHintLeftButton);
    }

    void onHintLeftButton();
};

}  // namespace game
