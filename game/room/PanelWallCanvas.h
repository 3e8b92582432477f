// The wall view: the mask over the five walls, placed and scaled for the screen with the row
// under the pictures that holds the back button and the turn arrows where the layout has one.
// What must meet the wall view follows it: the ceiling band above it and the floor band below it
// reach from its edges to the screen's, and the boards over the room scale and move with it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

struct RoomLayout;

class PanelWallCanvas final : public eng::Behaviour<PanelWallCanvas> {
public:
    static constexpr const char* kTypeName = "PanelWallCanvas";
    void reflect(eng::Reflector& r) override {
        r.field("m_WallsObj", walls_);
        r.field("m_TopBandObj", topBand_);
        r.field("m_BottomBandObj", bottomBand_);
        r.field("m_RoomLayerObj", roomLayer_);
    }

    eng::ObjectRef walls_;
    eng::ObjectRef topBand_;
    eng::ObjectRef bottomBand_;
    eng::ObjectRef roomLayer_;

    /// The size of a band that reaches `reach` units from the wall view's edge and spans
    /// `width`, from the size it is drawn for: it grows in its proportions, never shrinks.
    static eng::Vec2 bandSize(eng::Vec2 drawn, float reach, float width);

protected:
    void start() override;

private:
    void placeWalls(const RoomLayout& layout);
    void placeBand(eng::Object* band, eng::Vec2& drawn, float edge, float direction);

    eng::Vec2 topDrawn_;
    eng::Vec2 bottomDrawn_;
};

}  // namespace game
