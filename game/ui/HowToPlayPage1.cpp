/*
 * Blinks the tap pointer by adding up frame time and swapping its picture every 0.7 seconds.
 * Showing the page starts the cycle again from the off picture.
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
    r.field("m_TapImage", m_TapImage);
    r.field("m_TapSprite", m_TapSprite);
    r.field("m_TapOffSprite", m_TapOffSprite);
}

void HowToPlayPage1::PageProc() {
    m_Timer = 0;
    SetTapPicture(m_TapOffSprite);
    m_OnTap = false;
}

void HowToPlayPage1::update(float dt) {
    m_Timer += dt;
    if (m_Timer < kBlinkSeconds) return;
    // m_OnTap names the picture now up, so the other one is chosen before the flag flips.
    SetTapPicture(m_OnTap ? m_TapOffSprite : m_TapSprite);
    m_Timer = 0;
    m_OnTap = !m_OnTap;
}

void HowToPlayPage1::SetTapPicture(const std::string& picture) {
    eng::Object* tap = m_TapImage.get();
    if (auto* image = tap ? tap->get<eng::Image>() : nullptr) image->setPicture(picture);
}

}  // namespace game
