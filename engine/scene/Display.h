// Puts the scene on the screen: cameras by depth (viewports, solid clears), the interface
// canvas laid over the main camera's viewport, the world drawn with an orthographic camera,
// and hit tests of screen points against what is drawn.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace eng {

class Engine;
class Camera;
class Canvas;
class Graphic;
class Renderer;

class Display {
public:
    explicit Display(Engine& engine);

    /// Recomputes viewports and canvas sizes for the current output size.
    void layout();
    /// Draws the scene: where the output still holds the last frame, only the rectangles
    /// where this frame differs are drawn again.
    void render(Renderer& renderer);
    /// The rectangles the last render() drew (output pixels; the whole output, or none when
    /// nothing changed).
    const std::vector<RectI>& redrawnAreas() const { return redrawn_; }
    /// The next render() draws the whole output, as if nothing of the last frame were left.
    void redrawWholeNext() { hasShown_ = false; }
    /// Pictures of things outside the screen (the walls beside the one shown) not rasterised
    /// yet, as the last render() found them.
    bool warmUpPending() const { return !soon_.empty(); }
    /// Rasterises the next few of those, nearest first, so a turn finds them ready; false
    /// when none could be (their files are still on their way: a finished load wakes the loop).
    bool warmUp(Renderer& renderer);
    /// A digest of what render() would draw now (textures, corners, colours, clips), without
    /// drawing or rasterising; equal digests mean an unchanged picture, so the frame need not
    /// be drawn.
    std::uint64_t pictureSignature(Renderer& renderer);
    /// Draws the frame pictureSignature() just took down, when nothing was missing from it
    /// (else as render() does). Only right after pictureSignature(), with nothing changed since.
    void renderRecorded(Renderer& renderer);

    void addCamera(Camera* camera);
    void removeCamera(Camera* camera);
    /// The camera that draws the scene: the deepest one with a non-empty culling mask.
    Camera* mainCamera() const;
    /// The main camera's viewport in output pixels (the whole output without a camera).
    RectI viewportPixels() const { return viewport_; }
    Vec2 outputSize() const { return output_; }
    RectI outputRect() const { return {0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)}; }

    /// Output pixels per unit of a top-level object (canvas scale, or world camera scale).
    Affine rootToScreen(const Object& topLevel) const;

    /// The topmost drawn raycast target at a screen point, or null.
    Graphic* raycast(Vec2 screenPixel) const;
    /// A screen point in the local units of `object` (relative to its pivot).
    static Vec2 screenToLocal(const Object& object, Vec2 screenPixel);
    /// The screen pixel of the centre of the object's rectangle.
    static Vec2 centreOnScreen(const Object& object);
    /// The screen-pixel box around the object's rectangle as transformed (origin top left).
    static Rect rectOnScreen(const Object& object);
    /// Whether the object is drawn: active, and every ancestor and itself has non-zero scale.
    static bool isShown(const Object& object);

private:
    std::vector<Camera*> order_;  // kept to draw without allocating
    std::vector<PictureRequest> misses_;
    struct SoonPicture {
        PictureRequest request;
        float distance = 0;  // output pixels from the clip it lies outside
    };
    std::vector<SoonPicture> soon_;
    std::vector<PictureRequest> soonRequests_;
    std::set<std::string> warmedUp_;  // soon pictures already taken care of
    std::vector<DrawCommand> frame_, shown_;
    std::uint64_t shownGeneration_ = 0;
    Vec2 shownOutput_;
    bool hasShown_ = false;
    bool recorded_ = false;  // frame_ is pictureSignature()'s
    std::vector<RectI> redrawn_;
    void drawFrame(Renderer& renderer);
    /// Takes the frame down into frame_ with the pictures the cache has, noting those it has
    /// not (misses_) and those outside the screen (soon_).
    void recordCached(Renderer& renderer);
    /// Draws the recorded frame_ where it differs from what the output shows.
    void present(Renderer& renderer);
    /// Notes the picture of a graphic lying outside its clip, for warmUp.
    void noteSoon(Graphic& graphic, int w, int h, const RectI& box, const RectI& clip);
    void drawTree(Renderer& renderer, Object& object, float canvasScale, const RectI& clip);
    /// Walks as drawTree does and finds the last graphic that hides all drawn before it.
    void findCover(const Object& object, const RectI& clip, const RectI& area);
    void raycastTree(Object& object, Vec2 point, Graphic*& hit, const RectI& clip) const;
    /// The screen rectangle a mask on `object` clips to, within `clip`.
    static RectI maskedClip(const Object& object, const RectI& clip);

    Engine& engine_;
    Renderer* offscreen_ = nullptr;  // while walking for missing pictures: takes note of soon ones
    std::vector<Camera*> cameras_;
    Vec2 output_;
    RectI viewport_;
    float canvasScale_ = 1;
    // Graphics of one camera's pass are numbered in draw order; those below skipBelow_ are
    // hidden under an opaque picture and skipped.
    std::size_t graphicNo_ = 0;
    std::size_t skipBelow_ = 0;
    bool covered_ = false;  // such a picture hides the camera's clear too
};

}  // namespace eng
