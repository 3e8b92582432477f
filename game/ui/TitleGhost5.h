// Title ghost 5 (found at event kSecondPumpkinGhost): appears out of nothing, wanders up the screen and
// vanishes again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleGhost5 final : public eng::Behaviour<TitleGhost5> {
public:
    static constexpr const char* kTypeName = "TitleObake5";
    static void handlers(eng::HandlerTable<TitleGhost5>& t);

    void showGhost();
    void fleeGhost();

    eng::SequenceHandle sequenceGhost5_;
};

}  // namespace game
