// The book board: an old diary found in the room, open on one of its spreads, with page
// arrows to leaf through it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/Messages.h"
#include "game/inventory/DocumentBoard.h"

namespace game {

class ZoomBookBoard final : public eng::Behaviour<ZoomBookBoard, DocumentBoard> {
public:
    static constexpr const char* kTypeName = "ZoomBookBoard";
    static void handlers(eng::HandlerTable<ZoomBookBoard>& t);
    void reflect(eng::Reflector& r) override;

    /// The spreads, in reading order; one is shown at a time.
    std::vector<eng::ObjectRef> page_;
    /// One mark per spread; the current one is lit.
    std::vector<eng::ObjectRef> pageMark_;
    eng::ObjectRef prevButton_;
    eng::ObjectRef prevImage_;
    eng::ObjectRef nextButton_;
    eng::ObjectRef nextImage_;
    eng::Color markOnColor_ = eng::Color::from8(232, 197, 71);
    eng::Color markOffColor_ = eng::Color::from8(107, 68, 50);
    int pageNo_ = 0;

    void onPrevButton();
    void onNextButton();

protected:
    std::string_view openingSound() const override { return msg::PlayBookTurnPageSound; }
    void startBoard() override { showPage(); }

private:
    void turnPage(int step, const eng::ObjectRef& picture);
    void showPage();
    eng::TweenHandle punch_;
};

}  // namespace game
