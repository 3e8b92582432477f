// The browser's drawing backend: the page's canvas. Pictures are the game's SVG files,
// loaded and rasterised by the browser (a picture still loading is drawn from the next frame
// on); text is laid out by our script and shaped by the browser with the game's fonts.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/net/PngHeader.h"
#include "engine/render/Renderer.h"

namespace eng {

class BrowserRenderer final : public Renderer {
public:
    /// Reads the site's list of pictures and fonts from <assets>/web-files.json.
    BrowserRenderer(const Assets& assets, Log& log);
    ~BrowserRenderer() override;

    Vec2 outputSize() const override;
    void beginFrame() override;
    void endFrame() override;
    bool keepsFrames() const override { return true; }
    std::uint64_t outputGeneration() const override;
    bool picturesPutOff() const override;
    std::size_t warmPictures(const std::vector<PictureRequest>& requests) override;
    void setClip(const RectI* pixels) override;
    void fillRect(const RectI& pixels, Color color) override;
    const Texture* picture(const std::string& name, int w, int h) override;
    Vec2 pictureSize(const std::string& name) override;
    const Texture* cachedPicture(const std::string& name, int w, int h) override;
    void preparePictures(const std::vector<PictureRequest>& requests) override;
    const Texture* pictureFromBytes(const std::string& key, const std::string& bytes) override;
    /// The chunks are walked here, then the page decodes the bytes in the background
    /// (createImageBitmap); the picture is kept and `done` told from a later frame.
    void decodePictureLater(const std::string& key, std::string bytes, MainThreadQueue& mainThread,
                            std::function<void(bool decoded)> done) override;
    /// The page finished decoding `ticket`: its texture id, or 0 when it did not decode.
    static void pictureDecoded(int ticket, int textureId);
    const Texture* text(const std::string& utf8, const TextStyle& style, int w, int h) override;
    void drawQuad(const Texture& texture, const Vec2 corners[4], Color color) override;
    bool screenshot(const std::string& path) override;
    std::string capturePng(const RectI& region, int width, int height, int bitsPerChannel) override;
    Color readPixel(int x, int y) override;
    RendererStats stats() const override { return stats_; }

    /// True when a picture or font finished loading (or the page resized) since the last
    /// call: the frame must be drawn again.
    bool takeRedraw();
    /// Milliseconds a frame may spend rasterising pictures before it leaves the rest to the
    /// next frames (at least one picture a frame); 0: no limit (automation, whose frames are
    /// stepped and must be whole).
    void setRasterBudget(float ms);

private:
    struct PictureFile {
        std::string file;  // under the asset folder
        Vec2 size;
    };
    struct Entry {
        Texture texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::list<std::string>::iterator order;
    };
    struct PendingDecode {
        std::string key;
        PngSize size;
        MainThreadQueue* mainThread = nullptr;
        std::function<void(bool decoded)> done;
    };
    const Texture* cached(const std::string& key);
    const Texture* store(const std::string& key, int id);
    void evict(std::size_t incoming);
    /// Texture memory kept for pictures and texts, by the output's size.
    std::size_t cacheBudget() const;
    bool keepDecoded(const PendingDecode& decode, int textureId);
    /// Texture size of a picture drawn at w x h: its aspect kept, as the native backend does.
    static void fitted(Vec2 size, int& w, int& h);

    Log& log_;
    std::map<std::string, PictureFile> pictures_;
    std::unordered_map<std::string, Entry> cache_;
    std::list<std::string> lru_;  // most recently used first
    std::map<std::string, bool> reported_;
    std::uint64_t frame_ = 1;
    std::uint64_t lastSerial_ = 0;
    std::map<int, PendingDecode> decoding_;  // by ticket
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    RendererStats stats_;
};

}  // namespace eng
