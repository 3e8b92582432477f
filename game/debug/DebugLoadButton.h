// Debug mode: copies the debug snapshot back into the saved game and shows the title.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class DebugLoadButton final : public eng::Behaviour<DebugLoadButton> {
public:
    static constexpr const char* kTypeName = "DebugLoadButton";
    static void handlers(eng::HandlerTable<DebugLoadButton>& t) {
        t.on("OnLoadButton", &DebugLoadButton::onLoadButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_MenuBoardObj", menuBoard_); }

    eng::ObjectRef menuBoard_;
    void onLoadButton();
};

}  // namespace game
