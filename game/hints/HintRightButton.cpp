/*
 * Passes taps to the parent object as OnRightButton and, while enabled, slides the arrow image
 * sideways in a repeating tween.
 */
#include "game/hints/HintRightButton.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/core/Messages.h"

namespace game {

namespace {
constexpr float kNudgeFrom = -10;
constexpr float kNudgeTo = 10;
constexpr float kNudgeSeconds = 0.5f;
}  // namespace

void HintRightButton::onHintRightButton() {
    if (eng::Object* root = object().parent()) root->sendMessage(msg::OnRightButton);
}

void HintRightButton::onEnable() {
    // Stops an earlier tween first, so two never move the same image.
    tween_.kill();
    eng::Object* image = object().find("RightImageObj/Image");
    if (!image) return;
    eng::Vec3 p = image->localPosition();
    // Each run starts from the same x, wherever the last one stopped.
    image->setLocalPosition({kNudgeFrom, p.y, p.z});
    tween_ = eng::moveX(*image, kNudgeTo, kNudgeSeconds).setLoops(-1);
}

void HintRightButton::onDisable() {
    tween_.kill();
}

}  // namespace game
