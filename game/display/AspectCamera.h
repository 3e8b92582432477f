// Fits the main camera's viewport to the design ratio of the device's display class, with
// bars of a solid colour drawn by a background camera around it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Graphics.h"

namespace game {

class AspectCamera final : public eng::Behaviour<AspectCamera> {
public:
    static constexpr const char* kTypeName = "AspectCamera";
    void reflect(eng::Reflector& r) override;

    eng::Vec2 aspect{9, 16};
    eng::Color backgroundColor{0, 0, 0, 1};
    float aspectRate_ = 9.f / 16.f;

    /// The viewport rectangle (screen fractions) for a design ratio on a screen.
    static eng::Rect fitRect(eng::Vec2 design, eng::Vec2 screen);
    /// The design ratio for a screen, by the class order 3:4, 1:2, 9:19, standard; a taller phone
    /// keeps its own ratio.
    static eng::Vec2 designRatioFor(int width, int height);

    /// At once when the camera's shape no longer fits the design ratio.
    float nextWakeIn() const override;

protected:
    void start() override;
    void update(float dt) override;

private:
    void createBackgroundCamera();
    void fit();
    bool misfit() const { return camera_ && camera_->aspect() != aspectRate_; }
    eng::Camera* camera_ = nullptr;
};

}  // namespace game
