// Title ghost 5 (found at event SHIKAKE13): appears out of nothing, wanders up the screen and
// vanishes again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleObake5 final : public eng::Behaviour<TitleObake5> {
public:
    static constexpr const char* kTypeName = "TitleObake5";
    static void handlers(eng::HandlerTable<TitleObake5>& t);

    void DispObake();
    void RunawayObake();

    eng::SequenceHandle sequenceObake5;
};

}  // namespace game
