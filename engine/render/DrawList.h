// A frame as a list of drawing steps, so the next frame can be compared with it and only the
// places where the two differ drawn again: the last frame's pixels stay in the output, and a
// candle's flame redraws the flame's box, not the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ForwardingRenderer.h"

namespace eng {

/// One drawing step as the scene walk asked for it.
struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Quad };
    Kind kind = Kind::Quad;
    RectI clip;                        // the clip in force (the whole output when none)
    RectI area;                        // the pixels it may touch: its box within the clip
    const Texture* texture = nullptr;  // a quad's; valid only while its frame is drawn
    Vec2 corners[4];
    RectI fill;
    Color color;
    std::uint64_t key = 0;  // equal keys draw equal pixels
};

/// Takes down a frame's drawing into `output` (the output's rectangle) instead of drawing it;
/// pictures and texts come from `real`.
class DrawRecorder final : public ForwardingRenderer {
public:
    DrawRecorder(Renderer& real, std::vector<DrawCommand>& out, const RectI& output);
    void beginFrame() override {}
    void endFrame() override {}
    void setClip(const RectI* pixels) override;
    void fillRect(const RectI& pixels, Color color) override;
    void drawQuad(const Texture& texture, const Vec2 corners[4], Color color) override;

private:
    void add(DrawCommand command, const RectI& box);
    std::vector<DrawCommand>& out_;
    RectI output_;
    RectI clip_;
};

/// The rectangles where `now` draws other pixels than `before` did: the areas of the steps
/// one frame has and the other has not (in the same order), merged into a few rectangles.
/// Empty when the frames are the same.
std::vector<RectI> changedAreas(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now,
                                const RectI& output);

/// Clears `area` to the output's black and draws the steps of `frame` that touch it, each
/// clipped to it; the pixels outside stay as they are.
void redrawArea(Renderer& renderer, const std::vector<DrawCommand>& frame, const RectI& area);

/// The overlap of two rectangles (empty: zero width or height).
RectI overlap(const RectI& a, const RectI& b);

/// The pixels a quad with these corners may touch: its box grown by a pixel for the edges
/// the backend smooths.
RectI quadBounds(const Vec2 corners[4]);

}  // namespace eng
