// Title ghost 1 (found at event kPumpkinGhost): slides in from the left, bobs and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleGhost1 final : public eng::Behaviour<TitleGhost1> {
public:
    static constexpr const char* kTypeName = "TitleObake1";
    static void handlers(eng::HandlerTable<TitleGhost1>& t);

    void showGhost();
    void fleeGhost();

    eng::SequenceHandle sequenceGhost1_;
    eng::SequenceHandle sequenceHideGhost1_;

private:
    void startLoops();
    eng::TweenHandle entryTween_;
};

}  // namespace game
