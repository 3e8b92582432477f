// The native drawing backend over SDL's renderer: a window, or a software surface when
// headless. Pictures are SVG (rasterised by SDL_image at the drawn size) or PNG.
#pragma once

#include <SDL.h>

#include <future>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/net/PngHeader.h"
#include "engine/render/Renderer.h"

namespace eng {

struct SvgBandPlan;

class FontLibrary;
class TextRenderer;

class SdlRenderer final : public Renderer {
public:
    /// Draws into `window` (not owned).
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, const Assets& assets, Log& log);
    /// Draws into an off-screen surface of w x h pixels.
    static std::unique_ptr<SdlRenderer> headless(int w, int h, const Assets& assets, Log& log);
    ~SdlRenderer() override;

    Vec2 outputSize() const override;
    void beginFrame() override;
    void endFrame() override;
    bool keepsFrames() const override { return keepsFrames_; }
    std::uint64_t outputGeneration() const override { return outputGeneration_; }
    std::size_t warmPictures(const std::vector<PictureRequest>& requests) override;
    void setClip(const RectI* pixels) override;
    void fillRect(const RectI& pixels, Color color) override;
    const Texture* picture(const std::string& name, int w, int h) override;
    Vec2 pictureSize(const std::string& name) override;
    const Texture* cachedPicture(const std::string& name, int w, int h) override;
    void preparePictures(const std::vector<PictureRequest>& requests) override;
    const Texture* pictureFromBytes(const std::string& key, const std::string& bytes) override;
    void decodePictureLater(const std::string& key, std::string bytes, MainThreadQueue& mainThread,
                            std::function<void(bool decoded)> done) override;
    const Texture* text(const std::string& utf8, const TextStyle& style, int w, int h) override;
    void drawQuad(const Texture& texture, const Vec2 corners[4], Color color) override;
    bool screenshot(const std::string& path) override;
    std::string capturePng(const RectI& region, int width, int height, int bitsPerChannel) override;
    Color readPixel(int x, int y) override;
    RendererStats stats() const override { return stats_; }

    /// Upper bound of texture memory kept for pictures and texts not drawn this frame: by
    /// default it follows the output's size (textureBudgetFor); set, it stays as set.
    void setCacheBudget(std::size_t bytes) { pinnedBudget_ = bytes; }
    std::size_t cacheBudget() const;
    /// The most bytes of pictures rasterised but not yet textures at once, in any batch so far;
    /// a batch holds at most one output's worth (or its largest piece alone).
    std::size_t peakBytesInFlight() const { return peakInFlight_; }
    /// Resizes the headless surface (tests of screen shapes).
    void resizeHeadless(int w, int h);
    /// What a downloaded picture may claim before it is decoded.
    void setDownloadLimits(const PngLimits& limits) { downloadLimits_ = limits; }

private:
    struct Entry {
        Texture texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::list<std::string>::iterator order;
    };
    struct PictureJob;
    struct RasterPiece;
    SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, const Assets& assets,
                Log& log);
    /// A cached texture, noted as drawn in `frame` (by default the frame being drawn).
    const Texture* cached(const std::string& key, std::uint64_t frame);
    const Texture* cached(const std::string& key) { return cached(key, frame_); }
    const Texture* store(const std::string& key, SDL_Surface* surface);
    /// The pictures of `requests` that are neither cached nor known to fail, checked once.
    std::vector<PictureJob> jobsFor(const std::vector<PictureRequest>& requests);
    /// Rasterises the jobs on helper threads and makes each piece a texture as it arrives.
    void rasteriseJobs(std::vector<PictureJob>& jobs);
    /// Makes a rasterised piece (a whole picture or a band) part of its job's texture.
    void placePiece(PictureJob& job, RasterPiece& piece);
    void finishJob(PictureJob& job, const Texture* made);
    /// Keeps a new texture in the cache (null: logged, nothing kept).
    const Texture* remember(const std::string& key, SDL_Texture* texture, int w, int h);
    SDL_Surface* loadPictureSurface(const std::string& name, int w, int h);
    static std::string pictureKey(const std::string& name, int w, int h);
    static bool drawsInMemory(SDL_Renderer* renderer);
    /// Whether pictures of this pixel format are stretched by drawStretched instead of SDL:
    /// SDL's software renderer cuts a stretched picture to the clip before sampling it, so a
    /// frame redrawn in parts would show its edges a pixel off where the parts meet.
    bool stretchesItself(Uint32 format) const;
    SDL_Texture* makeTexture(Uint32 format, int w, int h);
    /// Draws a picture stretched onto an upright quad itself; false when it is SDL's to draw.
    bool drawStretchedQuad(const Texture& texture, const Vec2 corners[4], SDL_Color color);
    /// The asset file of a picture (svg preferred), or "" when there is none.
    std::string pictureFile(const std::string& name) const;
    const std::string& fileBytesOf(const std::string& file);
    /// Logs once per picture name why it does not load.
    void reportLoadFailure(const std::string& name, const std::string& file, const std::string& why);
    /// Keeps a decoded download under `key` (null surface: logged with `why`).
    const Texture* keepDownloaded(const std::string& key, SDL_Surface* surface, const std::string& why);
    /// Evicts until `incoming` more bytes fit in the budget, keeping the pictures drawn in
    /// `keepPicturesFrom` or later and everything else drawn in the last frame or later.
    void evict(std::size_t incoming, std::uint64_t keepPicturesFrom);
    void evict() { evict(0, frame_); }

    SDL_Window* window_;
    SDL_Surface* surface_;  // headless target, owned
    SDL_Renderer* renderer_;
    Assets assets_;
    Log& log_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> textRenderer_;
    std::unordered_map<std::string, Entry> cache_;
    std::list<std::string> lru_;  // most recently used first
    std::unordered_map<std::string, std::string> fileCache_;
    std::unordered_map<std::string, Vec2> sizeCache_;
    std::set<std::string> reportedMissing_;
    std::optional<std::size_t> pinnedBudget_;
    std::size_t peakInFlight_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t lastSerial_ = 0;
    bool keepsFrames_ = false;
    std::uint64_t outputGeneration_ = 0;
    RectI clip_;
    bool clipped_ = false;
    std::vector<int> columns_;  // drawStretched's scratch
    RendererStats stats_;
    PngLimits downloadLimits_;
    // Gone with the renderer, so decodings that report back later find it missing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::future<void>> decoders_;
};

}  // namespace eng
