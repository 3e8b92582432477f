/*
 * Adds up frame time and swaps the picture when 0.7 seconds have passed, with m_OnTap tracking
 * which one shows. Enabling restarts from the off picture.
 */
#include "game/hints/HintTapImage.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace game {

void HintTapImage::reflect(eng::Reflector& r) {
    r.field("m_TapImage", m_TapImage);
    r.field("m_TapSprite", m_TapSprite);
    r.field("m_TapOffSprite", m_TapOffSprite);
}

void HintTapImage::onEnable() {
    m_Timer = 0;
    SetSprite(m_TapOffSprite);
    m_OnTap = false;
}

void HintTapImage::update(float dt) {
    m_Timer += dt;
    if (m_Timer < kBlinkSeconds) return;
    // m_OnTap still holds the old state here, so the opposite picture is chosen.
    SetSprite(m_OnTap ? m_TapOffSprite : m_TapSprite);
    // The overshoot is dropped: with frames of 0.5 seconds the swap comes every 1.0 second.
    m_Timer = 0;
    m_OnTap = !m_OnTap;
}

void HintTapImage::SetSprite(const std::string& picture) {
    eng::Object* tap = m_TapImage.get();
    if (auto* image = tap ? tap->get<eng::Image>() : nullptr) image->setPicture(picture);
}

}  // namespace game
