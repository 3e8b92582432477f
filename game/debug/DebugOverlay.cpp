/*
 * Counts frames and time in update and shows their ratio about twice a second, while the screen
 * number is written on every update. nextWakeIn reads the same times and text to tell how long the
 * overlay can wait.
 */
#include "game/debug/DebugOverlay.h"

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

void DebugOverlay::awake() {
    debugFpsText_ = textAt(object(), "DebugUICanvas/DebugFPSText");
    debugScreenText_ = textAt(object(), "DebugUICanvas/DebugScreenText");
    if (eng::Object* canvas = object().find("DebugUICanvas")) canvas->stretchOverParent();
}

void DebugOverlay::update(float dt) {
    realTime_ += dt;
    ++frameCount_;
    float elapsed = realTime_ - prevTime_;
    // An average over the whole interval, not one frame: 31 frames in 0.52 s show as 59.62.
    if (elapsed >= kRateSeconds) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f",
                      static_cast<double>(static_cast<float>(frameCount_) / elapsed));
        if (debugFpsText_) debugFpsText_->setText(buffer);
        frameCount_ = 0;
        prevTime_ = realTime_;
    }
    if (debugScreenText_) debugScreenText_->setText(screenText());
}

std::string DebugOverlay::screenText() const {
    return std::to_string(gameState(*this).nowScreenNo);
}

float DebugOverlay::nextWakeIn() const {
    // The label still holds the old number, so an update is due now; that update makes the two
    // equal again.
    if (debugScreenText_ && debugScreenText_->text() != screenText()) return 0;
    return eng::wakeAfter(kRateSeconds, realTime_ - prevTime_);
}

void DebugOverlay::onDebugButton() {
    // A sheet already open is kept, so repeated presses do not stack a second one.
    if (scene().findWithTag("DebugSheet")) return;
    if (eng::Object* canvas = scene().findWithTag("CanvasUI"))
        scene().instantiate("debug/DebugSheet", canvas, {0, 0, 0});
}

}  // namespace game
