// Title ghost 2 (found at event kPictureBookGhost): slides in from the left, hops and fades.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class TitleGhost2 final : public eng::Behaviour<TitleGhost2> {
public:
    static constexpr const char* kTypeName = "TitleObake2";
    static void handlers(eng::HandlerTable<TitleGhost2>& t);

    void showGhost();
    void fleeGhost();

    eng::SequenceHandle sequenceGhost2_;
    eng::SequenceHandle sequenceHideGhost2_;

private:
    void startLoops();
    eng::TweenHandle entryTween_;
};

}  // namespace game
