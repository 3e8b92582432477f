// The title's continue button: the ghosts flee, then the room opens with the saved game.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class LoadGameButton final : public eng::Behaviour<LoadGameButton> {
public:
    static constexpr const char* kTypeName = "LoadGameButton";
    static void handlers(eng::HandlerTable<LoadGameButton>& t) {
        t.on("OnLoadGameButton", &LoadGameButton::onLoadGameButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_OnButton", tapBusy_); }

    bool tapBusy_ = false;
    void onLoadGameButton();
};

}  // namespace game
