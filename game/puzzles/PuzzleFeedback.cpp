#include "game/puzzles/PuzzleFeedback.h"

#include "engine/scene/Component.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Messages.h"

namespace game {

namespace {

// Ends a running tween where it would have ended, so repeated tries never leave a piece
// displaced or grown.
void finish(eng::TweenHandle& running) {
    if (running.isActive()) running.complete();
}

}  // namespace

void PuzzleFeedback::wrongTry(eng::Component& from, eng::Object* shaken) {
    from.scene().sendToTag("AudioMixerController", msg::PlayWrongTrySound);
    if (!shaken) return;
    finish(shake_);
    shake_ = eng::punchPosition(*shaken, {kShakeWidth, 0, 0}, kShakeTime, 8, 0.5f);
}

void PuzzleFeedback::notYet(eng::Component& from, Notice why) {
    from.scene().sendToTag("AudioMixerController", msg::PlayNotYetSound);
    sayWhy(from, why);
}

void PuzzleFeedback::sayWhy(eng::Component& from, Notice why) {
    from.scene().sendToTag("NoticeLine", msg::ShowNotice, eng::MessageArg(static_cast<int>(why)));
}

void PuzzleFeedback::solved(eng::Component& from, eng::Object* spot) {
    // After the lock's own click, which plays on the same source.
    from.after(kChimeDelay, [&from] { from.scene().sendToTag("AudioMixerController", msg::PlaySolveSound); });
    if (!spot) return;
    finish(pulse_);
    pulse_ = eng::punchScale(*spot, {0.12f, 0.12f, 0}, kPulseTime, 4, 0.4f);
    flash(from, *spot);
}

// A burst of candle light over the spot that fades away and is gone.
void PuzzleFeedback::flash(eng::Component& from, eng::Object& spot) {
    eng::Object* glow = from.scene().instantiate("effects/SolveGlow", spot.parent(), spot.localPosition());
    auto* image = glow ? glow->get<eng::Image>() : nullptr;
    if (!image) return;
    eng::Scene& scene = from.scene();
    eng::fadeTo(*image, 0, kGlowTime).onComplete([&scene, glow] { scene.destroy(glow); });
}

}  // namespace game
