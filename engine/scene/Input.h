// Touch input: one touch at a time (the mouse acts as a touch). A button fires when a touch
// that began on it ends on it; the topmost drawn raycast target takes the touch; sliders drag.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"

namespace eng {

class Engine;

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase;
    Vec2 pixel;      // output pixels, origin top left
    int finger = 0;  // 0 for the mouse and the first touch
};

class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    /// Routes one event; touches from a second finger are ignored while one is down.
    void handle(const PointerEvent& event);
    bool touching() const { return down_; }
    /// Multi-touch switch: when off (the game's choice) only the first finger counts.
    void setMultiTouch(bool on) { multiTouch_ = on; }
    bool multiTouch() const { return multiTouch_; }

private:
    void begin(Vec2 pixel);
    void move(Vec2 pixel);
    void end(Vec2 pixel);
    Object* controlAt(Vec2 pixel, bool wantSlider) const;

    Engine& engine_;
    bool down_ = false;
    int finger_ = 0;
    bool multiTouch_ = true;
    ObjectRef pressed_;   // the object of the pressed button
    ObjectRef dragging_;  // the object of the dragged slider
};

}  // namespace eng
