// Title ghost 1 (found at event SHIKAKE12): slides in from the left, bobs and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleObake1 final : public eng::Behaviour<TitleObake1> {
public:
    static constexpr const char* kTypeName = "TitleObake1";
    static void handlers(eng::HandlerTable<TitleObake1>& t);

    void DispObake();
    void RunawayObake();

    eng::SequenceHandle sequenceObake1;
    eng::SequenceHandle sequenceHideObake1;

private:
    void startLoops();
    eng::TweenHandle m_EntryTween;
};

}  // namespace game
