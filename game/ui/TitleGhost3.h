// Title ghost 3 (found at event kMirrorGhost): glides to and fro along a curve, turning to face
// its way, and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleGhost3 final : public eng::Behaviour<TitleGhost3> {
public:
    static constexpr const char* kTypeName = "TitleObake3";
    static void handlers(eng::HandlerTable<TitleGhost3>& t);

    void showGhost();
    void fleeGhost();

    eng::SequenceHandle sequenceGhost3_;
    eng::SequenceHandle sequenceHideGhost3_;
};

}  // namespace game
