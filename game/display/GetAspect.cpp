#include "game/display/GetAspect.h"

#include <algorithm>

#include "engine/platform/Device.h"

namespace game {

GetAspect::GetAspect(const eng::Device& device)
    : width_(device.screenWidth()), height_(device.screenHeight()) {}

float GetAspect::aspectRatio() const {
    if (width_ < 1 || height_ < 1) return 0.f;
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    return std::max(w, h) / std::min(w, h);
}

bool GetAspect::isAspect34() const {
    float r = aspectRatio();
    return r > 1.3f && r < 1.35f;
}

bool GetAspect::isAspect919() const {
    float r = aspectRatio();
    return r > 2.16f && r < 2.17f;
}

bool GetAspect::isTall() const {
    return aspectRatio() >= 1.95f;
}

bool GetAspect::isAspect12() const {
    return aspectRatio() == 2.0f;
}

}  // namespace game
