// Debug mode: the overlay with the frame rate and the number of the screen on view, and a
// button that opens the debug sheet.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class DebugUIObj final : public eng::Behaviour<DebugUIObj> {
public:
    static constexpr const char* kTypeName = "DebugUIObj";
    static void handlers(eng::HandlerTable<DebugUIObj>& t) {
        t.on("OnDebugButton", &DebugUIObj::OnDebugButton);
    }

    eng::Text* m_DebugFPSText = nullptr;
    eng::Text* m_DebugScreenText = nullptr;
    int m_FrameCount = 0;
    float m_PrevTime = 0;

    /// Opens the debug sheet above everything.
    void OnDebugButton();

protected:
    void awake() override;
    void update(float dt) override;

private:
    float realTime_ = 0;
};

}  // namespace game
