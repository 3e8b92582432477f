// Title ghost 6 (found at event kColourPlateGhost): swoops down from the top right, bobs and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleGhost6 final : public eng::Behaviour<TitleGhost6> {
public:
    static constexpr const char* kTypeName = "TitleObake6";
    static void handlers(eng::HandlerTable<TitleGhost6>& t);

    void showGhost();
    void fleeGhost();

    eng::SequenceHandle sequenceGhost6_;
    eng::SequenceHandle sequenceHideGhost6_;

private:
    void startLoops();
    eng::TweenHandle entryTween_;
};

}  // namespace game
