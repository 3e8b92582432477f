// Title ghost 6 (found at event SHIKAKE10): swoops down from the top right, bobs and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleObake6 final : public eng::Behaviour<TitleObake6> {
public:
    static constexpr const char* kTypeName = "TitleObake6";
    static void handlers(eng::HandlerTable<TitleObake6>& t);

    void DispObake();
    void RunawayObake();

    eng::SequenceHandle sequenceObake6;
    eng::SequenceHandle sequenceHideObake6;

private:
    void startLoops();
    eng::TweenHandle m_EntryTween;
};

}  // namespace game
