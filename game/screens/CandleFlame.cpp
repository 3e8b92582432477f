#include "game/screens/CandleFlame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/GameState.h"

namespace game {

namespace {

constexpr float kIgniteTime = 0.3f;

// Each new flame starts at another point of the flicker, so neighbours never move in step.
float nextPhase(unsigned& seed) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) % 6283u) / 1000.f;
}

void setScale(eng::ObjectRef& ref, float sx, float sy) {
    if (eng::Object* o = ref.get()) o->setLocalScale({sx, sy, 1});
}

}  // namespace

float CandleFlame::unfold(float degrees) {
    // The same angle in the same precision as the display folds it, so the product is 1.
    constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
    float c = std::cos(degrees * kDeg);
    return c == 0 ? 1 : 1 / c;
}

void CandleFlame::onEnable() {
    time_ = 0;
    phase_ = nextPhase(gameState(*this).flamePhaseSeed);
    pose();
}

void CandleFlame::update(float dt) {
    time_ += dt;
    pose();
}

void CandleFlame::pose() {
    if (eng::Object* board = billboard_.get()) {
        eng::Vec3 e = object().localEulerAngles();
        board->setLocalScale({unfold(e.y), unfold(e.x), 1});
        board->setLocalEulerAngles({0, 0, 0});
        board->setLocalPosition({0, 0, 0});
    }
    float t = time_ + phase_;
    float k = flicker_;
    // A freshly lit wick flares up from a small bead.
    float ignite = time_ >= kIgniteTime ? 1.f : 0.3f + 0.7f * std::sin(time_ / kIgniteTime * 1.5707964f);

    float stretch = 1 + k * (0.07f * std::sin(t * 9.1f) + 0.04f * std::sin(t * 23.7f + 1.3f));
    float narrow = 1 + k * (0.05f * std::sin(t * 12.3f + 0.7f));
    setScale(outer_, ignite * narrow, ignite * stretch);
    setScale(inner_, ignite * (1 + k * 0.06f * std::sin(t * 15.2f + 2.1f)),
             ignite * (1 + k * (0.09f * std::sin(t * 11.4f + 0.4f) + 0.03f * std::sin(t * 31.f))));
    setScale(core_, ignite * (1 + k * 0.08f * std::sin(t * 19.f + 1.f)),
             ignite * (1 + k * 0.08f * std::sin(t * 17.f)));

    // Sway from the wick, with a small sideways jitter of the tip.
    float sway = k * (3.5f * std::sin(t * 4.3f) + 1.5f * std::sin(t * 10.7f + 0.9f));
    if (eng::Object* o = outer_.get()) o->setLocalEulerAngles({0, 0, sway});
    if (eng::Object* o = inner_.get()) o->setLocalEulerAngles({0, 0, sway * 0.7f});

    if (eng::Object* glow = glow_.get()) {
        float pulse = 1 + k * (0.05f * std::sin(t * 3.1f) + 0.03f * std::sin(t * 7.9f + 0.5f));
        glow->setLocalScale({ignite * pulse, ignite * pulse, 1});
        if (auto* image = glow->get<eng::Image>())
            image->setAlpha(
                std::clamp(0.75f + k * (0.12f * std::sin(t * 6.7f) + 0.08f * std::sin(t * 15.9f)), 0.f, 1.f));
    }
}

}  // namespace game
