// Debug mode: the overlay with the frame rate and the number of the screen on view, and a
// button that opens the debug sheet.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class DebugOverlay final : public eng::Behaviour<DebugOverlay> {
public:
    static constexpr const char* kTypeName = "DebugUIObj";
    static void handlers(eng::HandlerTable<DebugOverlay>& t) {
        t.on("OnDebugButton", &DebugOverlay::onDebugButton);
    }

    eng::Text* debugFpsText_ = nullptr;
    eng::Text* debugScreenText_ = nullptr;
    int frameCount_ = 0;
    float prevTime_ = 0;

    /// Opens the debug sheet above everything.
    void onDebugButton();
    /// The next refresh of the frame rate, or at once when the screen on view changed.
    float nextWakeIn() const override;

protected:
    void awake() override;
    void update(float dt) override;

private:
    static constexpr float kRateSeconds = 0.5f;
    std::string screenText() const;
    float realTime_ = 0;
};

}  // namespace game
