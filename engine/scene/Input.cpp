/*
 * Turns pointer events into slider drags and button clicks, following one finger from press to
 * release. A press looks for a slider first and a button second, and the object found is
 * remembered until the release. Both lookups start at the graphic under the point and climb
 * through its parents.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace eng {

void Input::handle(const PointerEvent& event) {
    KeyValueStore::Batch oneSave(engine_.store());
    switch (event.phase) {
        case PointerPhase::Down:
            if (down_) return;  // one touch at a time
            finger_ = event.finger;
            begin(event.pixel);
            break;
        case PointerPhase::Move:
            if (down_ && event.finger == finger_) move(event.pixel);
            break;
        case PointerPhase::Up:
            if (down_ && event.finger == finger_) end(event.pixel);
            break;
    }
}

Object* Input::controlAt(Vec2 pixel, bool wantSlider) const {
    Graphic* hit = engine_.display().raycast(pixel);
    // The hit picture's nearest button or slider takes the touch; a plain picture blocks it.
    for (Object* o = hit ? &hit->object() : nullptr; o; o = o->parent()) {
        if (wantSlider) {
            if (auto* s = o->get<Slider>(); s && s->enabled()) return o;
        } else if (auto* b = o->get<Button>(); b && b->enabled()) {
            return o;
        }
        // A disabled control, or one of the other kind, ends the climb, so a button inside a
        // slider gets the touch on the second lookup.
        if (o->get<Button>() || o->get<Slider>()) return nullptr;
    }
    return nullptr;
}

void Input::begin(Vec2 pixel) {
    down_ = true;
    if (Object* s = controlAt(pixel, true)) {
        dragging_ = ObjectRef(s);
        // The press point counts as a drag, so a tap without movement also moves the slider.
        move(pixel);
        return;
    }
    Object* b = controlAt(pixel, false);
    Button* button = b ? b->get<Button>() : nullptr;
    if (button && button->interactable()) {
        pressed_ = ObjectRef(b);
        button->press(true);
    }
}

void Input::move(Vec2 pixel) {
    if (Object* s = dragging_.get()) {
        if (auto* slider = s->get<Slider>()) slider->dragTo(Display::screenToLocal(*s, pixel));
    }
}

void Input::end(Vec2 pixel) {
    down_ = false;
    dragging_ = {};
    Object* pressed = pressed_.get();
    // Cleared before click() runs any action, so an action finds no touch in progress.
    pressed_ = {};
    if (!pressed) return;
    Button* button = pressed->get<Button>();
    if (!button) return;
    button->press(false);
    // The hit test is repeated, so a release elsewhere only lifts the button.
    if (controlAt(pixel, false) == pressed && button->interactable() && button->isActiveAndEnabled())
        button->click();
}

}  // namespace eng
