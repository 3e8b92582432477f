#include "game/room/PanelWallCanvas.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "game/display/RoomLayout.h"

namespace game {

namespace {
// The height the boards over the room are drawn for: the wall pictures' centre on the
// standard layout.
constexpr float kBoardsWallY = 110;
}  // namespace

eng::Vec2 PanelWallCanvas::bandSize(eng::Vec2 drawn, float reach, float width) {
    if (drawn.x <= 0 || drawn.y <= 0) return drawn;
    float k = std::max({1.f, reach / drawn.y, width / drawn.x});
    return {drawn.x * k, drawn.y * k};
}

void PanelWallCanvas::start() {
    const RoomLayout& layout = roomLayout(*this);
    placeWalls(layout);
    if (eng::Object* layer = roomLayer_.get()) {
        layer->setLocalPosition({0, layout.wallY - kBoardsWallY * layout.wallScale, 0});
        layer->setLocalScale({layout.wallScale, layout.wallScale, 1});
    }
    placeBand(topBand_.get(), topDrawn_, layout.wallTop(), 1);
    placeBand(bottomBand_.get(), bottomDrawn_, layout.wallBottom(), -1);
}

void PanelWallCanvas::placeWalls(const RoomLayout& layout) {
    object().setSize({RoomLayout::kWallWidth, RoomLayout::kWallHeight + layout.backRow});
    object().setLocalPosition({0, layout.maskY(), 0});
    object().setLocalScale({layout.wallScale, layout.wallScale, 1});
    // The pictures fill the top of the mask; the row, when there is one, is under them.
    if (eng::Object* walls = walls_.get()) {
        eng::Vec3 at = walls->localPosition();
        walls->setLocalPosition({at.x, layout.backRow / 2, at.z});
    }
}

void PanelWallCanvas::placeBand(eng::Object* band, eng::Vec2& drawn, float edge, float direction) {
    if (!band || !band->parent()) return;
    if (drawn.x <= 0) drawn = band->size();
    eng::Vec2 canvas = band->parent()->rectSize();
    float reach = canvas.y / 2 - direction * edge;
    eng::Vec2 size = bandSize(drawn, reach, canvas.x);
    band->setSize(size);
    band->setLocalPosition({0, edge + direction * size.y / 2, 0});
}

}  // namespace game
