// The drawing backend: pictures rasterised at the size they are drawn and cached, text laid
// out into textures, textured quads with a colour, solid rectangles, clipping, screenshots.
// The native backend uses SDL's renderer; a browser backend can sit behind the same interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

namespace eng {

/// A drawable texture owned by the renderer's caches; valid until the end of the frame.
struct Texture {
    void* handle = nullptr;  // backend-specific
    int width = 0;
    int height = 0;
    // Never the same for two textures made by one renderer, so a frame that names the same
    // serials at the same places draws the same pixels (a handle may be reused once freed).
    std::uint64_t serial = 0;
};

/// A picture at a drawn size, for preparing many at once.
struct PictureRequest {
    std::string name;
    int width = 0;
    int height = 0;
};

struct RendererStats {
    std::uint64_t rasterised = 0;  // pictures rasterised since start (cache misses)
    std::uint64_t cacheHits = 0;
    std::size_t cachedBytes = 0;
    std::uint64_t quads = 0;  // quads drawn in the last frame
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Output size in pixels (the window's drawable size, or the headless surface's).
    virtual Vec2 outputSize() const = 0;
    /// Starts a frame; what the last frame drew stays in the output (nothing is cleared).
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    /// Whether the output keeps what a frame drew until the next draws over it (a surface in
    /// memory, a page's canvas), so a frame may draw only where it differs from the last.
    virtual bool keepsFrames() const { return false; }
    /// Counts the times the output was made anew (resized): what was drawn before is gone.
    virtual std::uint64_t outputGeneration() const { return 0; }
    /// Whether this frame left pictures for later frames to keep the frame short (the backend
    /// rasterises on the drawing thread): they come back null until their turn.
    virtual bool picturesPutOff() const { return false; }
    /// Rasterises some of `requests` (pictures not on screen yet, nearest first) ahead of
    /// their first draw, as many as the backend can without holding up the frame; answers
    /// how many requests from the front it took care of (rasterised, or not loadable).
    virtual std::size_t warmPictures(const std::vector<PictureRequest>& requests) {
        preparePictures(requests);
        return requests.size();
    }

    virtual void setClip(const RectI* pixels) = 0;
    virtual void fillRect(const RectI& pixels, Color color) = 0;

    /// The picture `name` (pictures/<name>.svg or .png) rasterised at w x h pixels; null
    /// when it is missing or does not load (logged once per name).
    virtual const Texture* picture(const std::string& name, int w, int h) = 0;
    /// The picture's own size (an SVG's viewBox or width and height, a PNG's pixels), or
    /// zero when it is missing; used to keep its aspect ratio.
    virtual Vec2 pictureSize(const std::string& name) = 0;
    /// The picture if it is rasterised at w x h already, else null; rasterises nothing.
    virtual const Texture* cachedPicture(const std::string& /*name*/, int /*w*/, int /*h*/) {
        return nullptr;
    }
    /// Rasterises the pictures of `requests` not cached yet (at once, in parallel where the
    /// backend can), so the picture() calls that follow find them cached.
    virtual void preparePictures(const std::vector<PictureRequest>& /*requests*/) {}
    /// A picture decoded from bytes in memory (downloaded images), kept under `key`.
    virtual const Texture* pictureFromBytes(const std::string& key, const std::string& bytes) = 0;
    /// Decodes downloaded picture bytes away from the main loop and keeps the picture under
    /// `key`, as pictureFromBytes would; `done` runs through `mainThread` in a later frame, told
    /// whether it decoded. Backends without worker threads decode in that later frame.
    virtual void decodePictureLater(const std::string& key, std::string bytes, MainThreadQueue& mainThread,
                                    std::function<void(bool decoded)> done) {
        mainThread.post([this, key, bytes = std::move(bytes), done = std::move(done)] {
            done(pictureFromBytes(key, bytes) != nullptr);
        });
    }
    /// Text laid out in a box of w x h pixels, drawn white (tint it with the quad colour).
    virtual const Texture* text(const std::string& utf8, const TextStyle& style, int w, int h) = 0;

    /// Draws `texture` onto the quad with corners (top-left, top-right, bottom-right,
    /// bottom-left of the picture) in output pixels, multiplied by `color`.
    virtual void drawQuad(const Texture& texture, const Vec2 corners[4], Color color) = 0;

    /// Writes the current frame as a PNG file.
    virtual bool screenshot(const std::string& path) = 0;
    /// The part `region` (output pixels) of the frame drawn last, scaled to width x height
    /// (averaged, not sampled), each colour channel kept to `bitsPerChannel` (1 to 8: fewer
    /// shades compress better) and encoded as an opaque PNG; empty when the backend cannot read
    /// its frame back or the region holds no pixel of the output.
    virtual std::string capturePng(const RectI& /*region*/, int /*width*/, int /*height*/,
                                   int /*bitsPerChannel*/) {
        return {};
    }
    /// RGBA8 of one output pixel of the current frame (tests).
    virtual Color readPixel(int x, int y) = 0;

    virtual RendererStats stats() const = 0;
};

}  // namespace eng
