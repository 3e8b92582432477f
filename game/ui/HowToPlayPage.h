// The base of the how-to-play pages. Each time a page is shown it lays out its page mark and
// runs its own steps (restarting its demonstration, if it has one); a hidden page pauses its
// demonstration. The tip text, centred on the board, is where the page's template puts it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class HowToPlayPage : public eng::Component {
public:
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef pageMark_;

protected:
    /// 1 .. 5.
    virtual int pageNumber() const = 0;
    /// The page's own steps when it is shown.
    virtual void onPageShown() {}
    /// Pages with a demonstration: put its objects back where it begins.
    virtual void resetObjects() {}

    void onEnable() final;
    void onDisable() override;

    /// Back to the beginning of the demonstration, playing.
    void restartDemo();
    static void showRef(const eng::ObjectRef& ref, bool on);

    /// The page's demonstration, built once and kept (empty on pages without one).
    eng::SequenceHandle sequence_;
};

}  // namespace game
