/*
 * Keeps one page of a template visible and moves between pages. The owner calls open first, which
 * stores the page list and finds the buttons; turn then swaps pages once the press feedback ends
 * and hands control back through a callback.
 */
#include "game/hints/HintPages.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {
void setShown(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}
}  // namespace

void HintPages::open(eng::Object& root, std::vector<eng::ObjectRef>& pages, int start) {
    // Only a pointer is kept, so the caller's list must outlive this object's use of it.
    pages_ = &pages;
    right_ = root.find("HintRightButton");
    left_ = root.find("HintLeftButton");
    for (int i = 0; i < count(); ++i) show(i, false);
    pageNo_ = start;
    show(pageNo_, true);
}

// Does not check the range itself: showButtons hides the button that would lead past either end.
void HintPages::turn(eng::Object& root, int step, std::function<void()> turned) {
    if (busy_) return;
    busy_ = true;
    playSound(root, msg::PlaySystemButtonTapSound);
    const eng::ObjectRef& button = step > 0 ? right_ : left_;
    eng::Object* image = button ? button->find(step > 0 ? "RightImageObj" : "LeftImageObj") : nullptr;
    pressFeedback(image, [this, step, turned = std::move(turned)] {
        show(pageNo_, false);
        pageNo_ += step;
        show(pageNo_, true);
        // Called with the new page number in place and busy_ still set, so a tap during the
        // callback is ignored.
        turned();
        busy_ = false;
    });
}

void HintPages::showButtons() {
    // With 3 pages, the right button shows on pages 0 and 1, the left one on 1 and 2.
    setShown(right_, pageNo_ < count() - 1);
    setShown(left_, pageNo_ > 0);
}

void HintPages::show(int page, bool on) {
    if (page < 0 || page >= count()) return;
    setShown((*pages_)[static_cast<std::size_t>(page)], on);
}

void HintPages::recordFlags(eng::Scene& scene, const GameState& state, const std::vector<int>& flags,
                            const std::vector<int>& pages, int pageNo) {
    // The lists are read in pairs up to the shorter one's end. With flags {4, 7} and pages {1, 2},
    // reaching page 2 asks only for flag 7.
    for (std::size_t i = 0; i < pages.size() && i < flags.size(); ++i) {
        if (pages[i] != pageNo) continue;
        auto flag = static_cast<std::size_t>(flags[i]);
        if (state.hintInfo.at(flag) == Const::HintInfo::kOff)
            scene.sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(flags[i]));
    }
}

}  // namespace game
