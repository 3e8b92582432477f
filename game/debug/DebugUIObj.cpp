#include "game/debug/DebugUIObj.h"

#include <cstdio>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/GameState.h"

namespace game {

namespace {
eng::Text* textAt(eng::Object& root, const char* path) {
    eng::Object* o = root.find(path);
    return o ? o->get<eng::Text>() : nullptr;
}
}  // namespace

void DebugUIObj::awake() {
    m_DebugFPSText = textAt(object(), "DebugUICanvas/DebugFPSText");
    m_DebugScreenText = textAt(object(), "DebugUICanvas/DebugScreenText");
    if (eng::Object* canvas = object().find("DebugUICanvas")) canvas->stretchOverParent();
}

void DebugUIObj::update(float dt) {
    realTime_ += dt;
    ++m_FrameCount;
    float elapsed = realTime_ - m_PrevTime;
    if (elapsed >= 0.5f) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f",
                      static_cast<double>(static_cast<float>(m_FrameCount) / elapsed));
        if (m_DebugFPSText) m_DebugFPSText->setText(buffer);
        m_FrameCount = 0;
        m_PrevTime = realTime_;
    }
    if (m_DebugScreenText) m_DebugScreenText->setText(std::to_string(gameState(*this).nowScreenNo));
}

void DebugUIObj::OnDebugButton() {
    if (scene().findWithTag("DebugSheet")) return;
    if (eng::Object* canvas = scene().findWithTag("CanvasUI"))
        scene().instantiate("debug/DebugSheet", canvas, {0, 0, 0});
}

}  // namespace game
