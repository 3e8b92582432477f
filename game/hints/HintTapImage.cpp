/*
 * Swaps the pointer's picture each time the accumulated frame time reaches the blink interval.
 */
#include "game/hints/HintTapImage.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace game {

void HintTapImage::reflect(eng::Reflector& r) {
    r.field("m_TapImage", tapImage_);
    r.field("m_TapSprite", tapSprite_);
    r.field("m_TapOffSprite", tapOffSprite_);
}

// Enabling restarts the cycle from the off picture, so tapShown_ matches what is displayed.
void HintTapImage::onEnable() {
    timer_ = 0;
    setSprite(tapOffSprite_);
    tapShown_ = false;
}

void HintTapImage::update(float dt) {
    timer_ += dt;
    if (timer_ < kBlinkSeconds) return;
    setSprite(tapShown_ ? tapOffSprite_ : tapSprite_);
    // Time beyond the interval is dropped: frames adding up to 0.8 s swap the picture and restart
    // from 0, not 0.1.
    timer_ = 0;
    tapShown_ = !tapShown_;
}

void HintTapImage::setSprite(const std::string& picture) {
    eng::Object* tap = tapImage_.get();
    if (auto* image = tap ? tap->get<eng::Image>() : nullptr) image->setPicture(picture);
}

}  // namespace game
