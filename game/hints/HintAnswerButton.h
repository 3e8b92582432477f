// A page button of hints and answers: forwards its tap to the template root.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HintAnswerButton final : public eng::Behaviour<HintAnswerButton> {
public:
    static constexpr const char* kTypeName = "HintAnswerButton";
    static void handlers(eng::HandlerTable<HintAnswerButton>& t) {
        t.on("OnHintAnswerButton", &HintAnswerButton::onHintAnswerButton);
    }

    void onHintAnswerButton();
};

}  // namespace game
