// Wall 2 of the room: its screens and which variant each number opens.
#pragma once

#include "game/room/PanelWall.h"

namespace game {

class PanelWall2 final : public eng::Behaviour<PanelWall2, PanelWall> {
public:
    static constexpr const char* kTypeName = "PanelWall2";
    static void handlers(eng::HandlerTable<PanelWall2>& t) { registerWallHandlers(t); }

    const char* wallTag() const override { return "PanelWall2"; }

protected:
    bool route(int& n) override;
};

}  // namespace game
