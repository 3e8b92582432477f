// The title's new-game button: the ghosts flee, then the room opens, or the confirmation
// board asks first when a saved game would be lost.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class StartButton final : public eng::Behaviour<StartButton> {
public:
    static constexpr const char* kTypeName = "StartButton";
    static constexpr float kGhostFlight = 2.5f;
    static void handlers(eng::HandlerTable<StartButton>& t) {
        t.on("OnStartButton", &StartButton::onStartButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_OnButton", tapBusy_); }

    bool tapBusy_ = false;
    void onStartButton();

private:
    void afterPunch();
};

/// After the title ghosts flee (when any are shown), sends `message` to the UI controller.
void afterGhostsFlee(eng::Component& owner, std::string_view message);

}  // namespace game
