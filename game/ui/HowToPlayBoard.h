// The how-to-play board: five pages leafed through with left and right buttons (wrapping
// round at both ends) and a close button.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class HowToPlayBoard final : public eng::Behaviour<HowToPlayBoard> {
public:
    static constexpr const char* kTypeName = "HowToPlayBoard";
    static constexpr int kPageCount = 5;
    static void handlers(eng::HandlerTable<HowToPlayBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_Page1Obj;
    eng::ObjectRef m_Page2Obj;
    eng::ObjectRef m_Page3Obj;
    eng::ObjectRef m_Page4Obj;
    eng::ObjectRef m_Page5Obj;
    eng::ObjectRef m_LeftButtonObj;
    eng::ObjectRef m_RightButtonObj;
    eng::ObjectRef m_CloseButtonObj;
    eng::ObjectRef m_LeftButtonImageObj;
    eng::ObjectRef m_RightButtonImageObj;
    eng::ObjectRef m_CloseImageObj;

    void OnLeftButton();
    void OnRightButton();
    void OnCloseButton();

    /// Index of the page shown, 0 .. 4.
    int PageNo() const { return m_PageNo; }

protected:
    void awake() override;

private:
    void TurnPage(int step, const eng::ObjectRef& picture);
    void ShowPage(int pageNo, bool on);
    /// Punches a button picture and runs `done` when the punch is over (at once without a picture).
    void Punch(const eng::ObjectRef& picture, float seconds, std::function<void()> done);

    std::array<eng::ObjectRef, kPageCount> m_PageObjTable;
    int m_PageNo = 0;
    bool m_OnButton = false;
};

}  // namespace game
