// Opens our account page in the messaging app.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class LineButton final : public eng::Behaviour<LineButton> {
public:
    static constexpr const char* kTypeName = "LineButton";
    static void handlers(eng::HandlerTable<LineButton>& t) {
        t.on("OnLineButton", &LineButton::onLineButton);
    }

    void onLineButton();
};

}  // namespace game
