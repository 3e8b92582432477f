// Title ghost 2 (found at event SHIKAKE1): slides in from the left, hops and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleObake2 final : public eng::Behaviour<TitleObake2> {
public:
    static constexpr const char* kTypeName = "TitleObake2";
    static void handlers(eng::HandlerTable<TitleObake2>& t);

    void DispObake();
    void RunawayObake();

    eng::SequenceHandle sequenceObake2;
    eng::SequenceHandle sequenceHideObake2;

private:
    void startLoops();
    eng::TweenHandle m_EntryTween;
};

}  // namespace game
