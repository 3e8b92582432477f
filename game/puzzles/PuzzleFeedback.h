// How a puzzle answers a try, the same way for every kind: a wrong full entry buzzes and shakes,
// a try the room is not ready for hums softly and says why in one line, and a solve plays at
// once on the spot with a chime and a flash of candle light.
#pragma once

#include "engine/tween/TweenHandle.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace game {

/// The lines the notice strip can show, in the order of its text keys (scene data).
enum class Notice { NotYet = 0, NeedsItem = 1, CombinesWithNothing = 2, LostInCorridor = 3 };

class PuzzleFeedback {
public:
    /// A full entry that is wrong: the error sound, and `shaken` shakes sideways.
    void wrongTry(eng::Component& from, eng::Object* shaken);
    /// A try the room cannot take yet: the soft sound and one line of text.
    static void notYet(eng::Component& from, Notice why);
    /// Only the line of text, for a tap that already answers with a sound of its own.
    static void sayWhy(eng::Component& from, Notice why);
    /// The puzzle opened: the solve chime and a short bright pulse of `spot`.
    void solved(eng::Component& from, eng::Object* spot);

    static constexpr float kShakeTime = 0.4f;
    static constexpr float kShakeWidth = 22;
    static constexpr float kPulseTime = 0.45f;
    static constexpr float kChimeDelay = 0.4f;
    static constexpr float kGlowTime = 0.8f;

private:
    static void flash(eng::Component& from, eng::Object& spot);

    eng::TweenHandle shake_;
    eng::TweenHandle pulse_;
};

}  // namespace game
