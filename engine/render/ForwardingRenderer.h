// A renderer that passes everything on to another; wrappers override what they change (a
// frame walked without drawing, a digest of what would be drawn, a count of fills).
#pragma once

#include <string>
#include <utility>

#include "engine/render/Renderer.h"

namespace eng {

/// Everything but preparePictures and warmPictures goes to `real`: a wrapper that should rasterise ahead says
/// so.
class ForwardingRenderer : public Renderer {
public:
    explicit ForwardingRenderer(Renderer& real) : real_(real) {}
    Vec2 outputSize() const override { return real_.outputSize(); }
    void beginFrame() override { real_.beginFrame(); }
    void endFrame() override { real_.endFrame(); }
    bool keepsFrames() const override { return real_.keepsFrames(); }
    std::uint64_t outputGeneration() const override { return real_.outputGeneration(); }
    bool picturesPutOff() const override { return real_.picturesPutOff(); }
    void setClip(const RectI* pixels) override { real_.setClip(pixels); }
    void fillRect(const RectI& pixels, Color color) override { real_.fillRect(pixels, color); }
    const Texture* picture(const std::string& name, int w, int h) override {
        return real_.picture(name, w, h);
    }
    Vec2 pictureSize(const std::string& name) override { return real_.pictureSize(name); }
    const Texture* cachedPicture(const std::string& name, int w, int h) override {
        return real_.cachedPicture(name, w, h);
    }
    const Texture* pictureFromBytes(const std::string& key, const std::string& bytes) override {
        return real_.pictureFromBytes(key, bytes);
    }
    void decodePictureLater(const std::string& key, std::string bytes, MainThreadQueue& mainThread,
                            std::function<void(bool decoded)> done) override {
        real_.decodePictureLater(key, std::move(bytes), mainThread, std::move(done));
    }
    const Texture* text(const std::string& utf8, const TextStyle& style, int w, int h) override {
        return real_.text(utf8, style, w, h);
    }
    void drawQuad(const Texture& texture, const Vec2 corners[4], Color color) override {
        real_.drawQuad(texture, corners, color);
    }
    bool screenshot(const std::string& path) override { return real_.screenshot(path); }
    std::string capturePng(const RectI& region, int width, int height, int bitsPerChannel) override {
        return real_.capturePng(region, width, height, bitsPerChannel);
    }
    Color readPixel(int x, int y) override { return real_.readPixel(x, y); }
    RendererStats stats() const override { return real_.stats(); }

protected:
    Renderer& real_;
};

}  // namespace eng
