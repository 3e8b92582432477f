// How-to-play page 4 (combine items): the pointer zooms one item, selects a second one and
// taps combine, and the zoom view shows the joined item.
#pragma once

#include "game/ui/HowToPlayPage.h"

namespace game {

class HowToPlayPage4 final : public eng::Behaviour<HowToPlayPage4, HowToPlayPage> {
public:
    static constexpr const char* kTypeName = "HowToPlayPage4";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef m_TapImageObj;
    eng::ObjectRef m_SelectImage1Obj;
    eng::ObjectRef m_SelectImage2Obj;
    eng::ObjectRef m_ScaleUpObj;
    eng::ObjectRef m_ScaleUpItemImageObj;
    eng::ObjectRef m_ScaleUpJoinItemImageObj;

protected:
    int PageNo() const override { return 4; }
    void awake() override;
    void PageProc() override { RestartDemo(); }
    void ResetObjects() override;
};

}  // namespace game
