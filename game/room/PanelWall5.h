// Wall 5 of the room: its screens and which variant each number opens.
#pragma once

#include "game/room/PanelWall.h"

namespace game {

class PanelWall5 final : public eng::Behaviour<PanelWall5, PanelWall> {
public:
    static constexpr const char* kTypeName = "PanelWall5";
    static void handlers(eng::HandlerTable<PanelWall5>& t) { registerWallHandlers(t); }

    const char* wallTag() const override { return "PanelWall5"; }

protected:
    bool route(int& n) override;
};

}  // namespace game
