/*
 * Blinks a tap pointer between two pictures. Showing the page resets the timer, the flag and the
 * off picture, so a blink begins the same way each time; after that, update swaps the picture
 * whenever the interval has passed.
 */
#include "game/ui/HowToPlayPage1.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
constexpr float kBlinkSeconds = 0.7f;
}

void HowToPlayPage1::reflect(eng::Reflector& r) {
    HowToPlayPage::reflect(r);
    r.field("m_TapImage", tapImage_);
    r.field("m_TapSprite", tapSprite_);
    r.field("m_TapOffSprite", tapOffSprite_);
}

void HowToPlayPage1::onPageShown() {
    timer_ = 0;
    setTapPicture(tapOffSprite_);
    tapShown_ = false;
}

float HowToPlayPage1::nextWakeIn() const {
    return eng::wakeAfter(kBlinkSeconds, timer_);
}

void HowToPlayPage1::update(float dt) {
    timer_ += dt;
    if (timer_ < kBlinkSeconds) return;
    // The flag still describes the picture on screen here, so true selects the off picture; it
    // flips only after the swap.
    setTapPicture(tapShown_ ? tapOffSprite_ : tapSprite_);
    timer_ = 0;
    tapShown_ = !tapShown_;
}

void HowToPlayPage1::setTapPicture(const std::string& picture) {
    eng::Object* tap = tapImage_.get();
    if (auto* image = tap ? tap->get<eng::Image>() : nullptr) image->setPicture(picture);
}

}  // namespace game
