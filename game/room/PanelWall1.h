// Wall 1 of the room: its screens and which variant each number opens.
#pragma once

#include "game/room/PanelWall.h"

namespace game {

class PanelWall1 final : public eng::Behaviour<PanelWall1, PanelWall> {
public:
    static constexpr const char* kTypeName = "PanelWall1";
    static void handlers(eng::HandlerTable<PanelWall1>& t) { registerWallHandlers(t); }

    const char* wallTag() const override { return "PanelWall1"; }

protected:
    bool route(int& n) override;
};

}  // namespace game
