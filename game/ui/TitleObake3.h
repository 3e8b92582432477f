// Title ghost 3 (found at event SHIKAKE9): glides to and fro along a curve, turning to face
// its way, and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleObake3 final : public eng::Behaviour<TitleObake3> {
public:
    static constexpr const char* kTypeName = "TitleObake3";
    static void handlers(eng::HandlerTable<TitleObake3>& t);

    void DispObake();
    void RunawayObake();

    eng::SequenceHandle sequenceObake3;
    eng::SequenceHandle sequenceHideObake3;
};

}  // namespace game
