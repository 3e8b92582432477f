// Title ghost 4 (found at event kMugGhost): slides in from the right, spins and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleGhost4 final : public eng::Behaviour<TitleGhost4> {
public:
    static constexpr const char* kTypeName = "TitleObake4";
    static constexpr float kTurnPerStep = 3;  // degrees per fixed-rate step
    static void handlers(eng::HandlerTable<TitleGhost4>& t);

    void showGhost();
    void fleeGhost();

    eng::SequenceHandle sequenceGhost4_;
    bool turning_ = false;

    /// Every frame while it turns.
    float nextWakeIn() const override { return turning_ ? 0 : eng::kNoWake; }

protected:
    void fixedUpdate(float dt) override;

private:
    eng::TweenHandle entryTween_;
};

}  // namespace game
