// The title's continue button: the ghosts flee, then the room opens with the saved game.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class LoadGameButton final : public eng::Behaviour<LoadGameButton> {
public:
    static constexpr const char* kTypeName = "LoadGameButton";
    static void handlers(eng::HandlerTable<LoadGameButton>& t) {
        t.on("OnLoadGameButton", &LoadGameButton::OnLoadGameButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_OnButton", m_OnButton); }

    bool m_OnButton = false;
    void OnLoadGameButton();
};

}  // namespace game
