// Debug mode: copies the game state into the debug snapshot keys.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class DebugSaveButton final : public eng::Behaviour<DebugSaveButton> {
public:
    static constexpr const char* kTypeName = "DebugSaveButton";
    static void handlers(eng::HandlerTable<DebugSaveButton>& t) {
        t.on("OnSaveButton", &DebugSaveButton::onSaveButton);
    }
    void onSaveButton();
};

}  // namespace game
