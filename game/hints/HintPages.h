// The pages of a hint or answer template and its two page buttons: which page shows, which
// buttons show, and turning a page after the button's press. Hint and answer roots differ only
// in where they start and when they record what was read.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

struct GameState;

class HintPages {
public:
    /// Finds the page buttons under `root`, hides every page and shows page `start`.
    void open(eng::Object& root, std::vector<eng::ObjectRef>& pages, int start);
    /// After the press on the right (step 1) or left (-1) button, shows the next page and then
    /// runs `turned`; taps are ignored while a press runs.
    void turn(eng::Object& root, int step, std::function<void()> turned);
    /// Shows the right button unless on the last page and the left one unless on the first.
    void showButtons();

    int pageNo() const { return pageNo_; }
    bool onLastPage() const { return pageNo_ == count() - 1; }
    /// A press of some button of the template is running: others wait for it.
    bool busy_ = false;

    /// Asks for each hint flag in `flags` whose entry of `pages` is `pageNo` and that is still off.
    static void recordFlags(eng::Scene& scene, const GameState& state, const std::vector<int>& flags,
                            const std::vector<int>& pages, int pageNo);

private:
    int count() const { return pages_ ? static_cast<int>(pages_->size()) : 0; }
    void show(int page, bool on);

    std::vector<eng::ObjectRef>* pages_ = nullptr;
    int pageNo_ = 0;
    eng::ObjectRef right_;
    eng::ObjectRef left_;
};

}  // namespace game
