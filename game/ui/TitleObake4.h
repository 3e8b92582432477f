// Title ghost 4 (found at event SHIKAKE2): slides in from the right, spins and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleObake4 final : public eng::Behaviour<TitleObake4> {
public:
    static constexpr const char* kTypeName = "TitleObake4";
    static constexpr float kTurnPerStep = 3;  // degrees per fixed-rate step
    static void handlers(eng::HandlerTable<TitleObake4>& t);

    void DispObake();
    void RunawayObake();

    eng::SequenceHandle sequenceObake4;
    bool m_OnTurnObake4 = false;

protected:
    void fixedUpdate(float dt) override;

private:
    eng::TweenHandle m_EntryTween;
};

}  // namespace game
