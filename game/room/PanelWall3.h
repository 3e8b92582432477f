// Wall 3 of the room: its screens and which variant each number opens.
#pragma once

#include "game/room/PanelWall.h"

namespace game {

class PanelWall3 final : public eng::Behaviour<PanelWall3, PanelWall> {
public:
    static constexpr const char* kTypeName = "PanelWall3";
    static void handlers(eng::HandlerTable<PanelWall3>& t) { registerWallHandlers(t); }

    const char* wallTag() const override { return "PanelWall3"; }
    void reflect(eng::Reflector& r) override {
        PanelWall::reflect(r);
        r.field("m_TurnButtonsObj", turnButtons_);
    }

    /// The room's turn arrows: inside the corridor there is no wall to turn to.
    eng::ObjectRef turnButtons_;

protected:
    bool route(int& n) override;
    void followUp(int requested, int chosen) override;
};

}  // namespace game
