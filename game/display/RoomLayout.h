// Where the room and its controls stand on each kind of screen, read from assets/layout.json:
// the wall view (its centre, scale and the row under it for the back button and the turn
// arrows), the top bar (with the album and the camera) and the item bar. Standard phones keep the room as it
// was drawn; tall phones put the top bar under the status bar and the item bar within the thumb's reach;
// tablets grow the room. Everything that must meet the wall view (the ceiling and floor bands, the boards
// over the room) takes its place from here.
#pragma once

#include <array>
#include <string_view>

namespace eng {
class Assets;
class Component;
class Engine;
class Log;
class Object;
}  // namespace eng

namespace game {

class GetAspect;

struct RoomLayout {
    static constexpr float kWallWidth = 1000;
    static constexpr float kWallHeight = 860;

    float wallY = 110;    // the centre of the wall pictures, canvas units
    float wallScale = 1;  // the wall view's scale
    float backRow = 0;    // wall units under the pictures for the back button and arrows (0: over them)
    float backButtonWidth = 1000;  // widest back button, leaving the row's ends to the arrows
    float topBarFromTop = 269;     // the top bar's centre below the canvas top...
    float topBarFromTopShare = 0;  // ...plus this share of the canvas height (notch, status bar)
    std::array<float, 3> topBarX{-420, -290, 420};  // menu, sound, hint
    float albumX = 160;                             // the top bar's album button...
    float cameraX = 290;                            // ...and camera, between sound and hint
    float itemBarFromBottom = 469;                  // the item bar's origin above the canvas bottom...
    float itemBarFromBottomShare = 0;               // ...plus this share of the canvas height
    float itemBarScale = 1;

    float topBarY(float canvasHeight) const {
        return canvasHeight / 2 - topBarFromTop - topBarFromTopShare * canvasHeight;
    }
    float itemBarY(float canvasHeight) const {
        return -canvasHeight / 2 + itemBarFromBottom + itemBarFromBottomShare * canvasHeight;
    }
    float wallTop() const { return wallY + kWallHeight / 2 * wallScale; }
    float wallBottom() const { return wallY - kWallHeight / 2 * wallScale; }
    /// The centre of the wall view's mask, the pictures and the row under them.
    float maskY() const { return wallY - backRow / 2 * wallScale; }
};

class RoomLayouts {
public:
    RoomLayout standard, tall, tablet;

    /// The layouts of layout.json; on a fault every kind of screen keeps the standard one and
    /// `error` says which field.
    static bool parse(std::string_view json, RoomLayouts& out, std::string& error);
    static RoomLayouts load(const eng::Assets& assets, eng::Log& log);

    const RoomLayout& forScreen(const GetAspect& shape) const;
};

/// The height of the canvas area an object of the room is placed in (its parent's), laid out for
/// the screen as it is now.
float parentHeight(eng::Engine& engine, const eng::Object& object);

/// The layout of the device's screen in the game installed on the engine.
const RoomLayout& roomLayout(eng::Engine& engine);
const RoomLayout& roomLayout(const eng::Component& component);

}  // namespace game
