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
    std::vector<eng::ObjectRef> m_PageObj;
    /// One mark per spread; the current one is lit.
    std::vector<eng::ObjectRef> m_PageMarkObj;
    eng::ObjectRef m_PrevButtonObj;
    eng::ObjectRef m_PrevImageObj;
    eng::ObjectRef m_NextButtonObj;
    eng::ObjectRef m_NextImageObj;
    eng::Color m_MarkOnColor = eng::Color::from8(232, 197, 71);
    eng::Color m_MarkOffColor = eng::Color::from8(107, 68, 50);
    int m_PageNo = 0;

    void OnPrevButton();
    void OnNextButton();

protected:
    std::string_view openingSound() const override { return msg::PlayBookTurnPageSound; }
    void startBoard() override { DispPage(); }
    void layout() override { layoutDocument("Image"); }

private:
    void TurnPage(int step, const eng::ObjectRef& picture);
    void DispPage();
    eng::TweenHandle m_Punch;
};

}  // namespace game
