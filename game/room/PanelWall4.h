// Wall 4 of the room: its screens and which variant each number opens.
#pragma once

#include "game/room/PanelWall.h"

namespace game {

class PanelWall4 final : public eng::Behaviour<PanelWall4, PanelWall> {
public:
    static constexpr const char* kTypeName = "PanelWall4";
    static void handlers(eng::HandlerTable<PanelWall4>& t) { registerWallHandlers(t); }

    const char* wallTag() const override { return "PanelWall4"; }

protected:
    bool route(int& n) override;
    void leaving() override;
    void followUp(int requested, int chosen) override;
};

}  // namespace game
