// The movement buttons that a zoom board hides while it is open: each hides its picture
// (the child "Image") and its tap area on "HideButton" and shows them again on "UnHideButton".
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace game {

class HideableButton : public eng::Component {
public:
    void hideButton();
    void showButton();

protected:
    void awake() override;
    eng::Image* image_ = nullptr;

private:
    void show(bool on);
    eng::Image* target_ = nullptr;  // the tap area
};

template <class T>
void registerHideHandlers(eng::HandlerTable<T>& t) {
    t.on("HideButton", &T::hideButton).on("UnHideButton", &T::showButton);
}

}  // namespace game
