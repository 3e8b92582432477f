#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/render/BytesInFlight.h"
#include "engine/render/PictureBounds.h"
#include "engine/render/PixelScale.h"
#include "engine/render/ScaledBlit.h"
#include "engine/render/SvgBands.h"
#include "engine/render/TextureBudget.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

namespace eng {

namespace {

// At most one byte over the largest asset read, so the picture's bounds can say it is too large.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const auto size = static_cast<std::uintmax_t>(std::max<std::streamoff>(in.tellg(), 0));
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(std::min(size, Assets::kMaxFileBytes + 1)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Clamping comes before the cast, so an out-of-range channel cannot wrap round. Adding 0.5 rounds
// to the nearest step: 0.5 becomes 127.5, then 128.
SDL_Color toSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool isSvgName(const std::string& s) {
    return s.size() > 4 && s.compare(s.size() - 4, 4, ".svg") == 0;
}

RectI intersection(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// RGB rows as PNG bytes (empty, with SDL's reason in `why`, when they do not encode).
std::string encodeRgbPng(std::vector<std::uint8_t>& rgb, int width, int height, std::string& why) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        why = SDL_GetError();
        return {};
    }
    // Deflate never grows the rows by more than a small share; this room is always enough.
    std::string png(rgb.size() + rgb.size() / 32 + static_cast<std::size_t>(height) + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    const Sint64 length = out ? SDL_RWtell(out) : -1;
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!saved || length <= 0) {
        why = SDL_GetError();
        return {};
    }
    png.resize(static_cast<std::size_t>(length));
    return png;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, const Assets& assets, Log& log) {
    // Without a GPU the frame is drawn in memory: SDL would put that memory on the screen
    // through a GL texture made anew each frame (on a software GL, most of the time a frame
    // takes); the window's shared memory shows it as it is. Only frames drawn in memory use it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log.error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0)
        log.info(std::string("renderer: ") + info.name +
                 ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", waits for the display" : ""));
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, nullptr, r, assets, log));
}

std::unique_ptr<SdlRenderer> SdlRenderer::headless(int w, int h, const Assets& assets, Log& log) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log.error(std::string("cannot create the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        // Until the constructor takes the surface over, it belongs to this function and has to be
        // freed on failure.
        SDL_FreeSurface(surface);
        log.error(std::string("cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, surface, r, assets, log));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer,
                         const Assets& assets, Log& log)
    : window_(window),
      surface_(surface),
      renderer_(renderer),
      assets_(assets),
      log_(log),
      // A surface in memory (the window's for the software renderer) keeps its pixels from
      // one frame to the next; a GPU's back buffer is undefined after it is presented.
      keepsFrames_(drawsInMemory(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fonts_ = std::make_unique<FontLibrary>(assets_.root(), log_);
    textRenderer_ = std::make_unique<TextRenderer>(*fonts_, log_);
}

SdlRenderer::~SdlRenderer() {
    decoders_.clear();  // waits for the pictures being decoded
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(static_cast<SDL_Texture*>(entry.texture.handle));
    textRenderer_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::resizeHeadless(int w, int h) {
    if (!surface_) return;
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(static_cast<SDL_Texture*>(entry.texture.handle));
    cache_.clear();
    lru_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++outputGeneration_;
}

Vec2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::beginFrame() {
    ++frame_;
    stats_.quads = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(renderer_);
    // Trimming waits until the frame is presented, so textures handed out while drawing it stay
    // alive up to this point.
    evict();
}

bool SdlRenderer::drawsInMemory(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::setClip(const RectI* pixels) {
    clipped_ = pixels != nullptr;
    if (pixels) clip_ = *pixels;
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{pixels->x, pixels->y, pixels->w, pixels->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The blend mode set here stays on the renderer. Quads do not depend on it, as they blend by the
// mode that remember() sets on each texture.
void SdlRenderer::fillRect(const RectI& pixels, Color color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque fill blended gives the same pixels; unblended, the software renderer fills
    // whole rows at memory speed instead of blending each pixel (17 ms a 1536x2048 screen).
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect r{pixels.x, pixels.y, pixels.w, pixels.h};
    SDL_RenderFillRect(renderer_, &r);
}

const Texture* SdlRenderer::cached(const std::string& key, std::uint64_t frame) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second.order);
    it->second.lastFrame = std::max(it->second.lastFrame, frame);
    ++stats_.cacheHits;
    return &it->second.texture;
}

bool SdlRenderer::stretchesItself(Uint32 format) const {
    return keepsFrames_ && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888);
}

SDL_Texture* SdlRenderer::makeTexture(Uint32 format, int w, int h) {
    // Pictures this renderer stretches itself are read back from their textures.
    const int access = stretchesItself(format) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    return SDL_CreateTexture(renderer_, format, access, w, h);
}

const Texture* SdlRenderer::store(const std::string& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = nullptr;
    if (stretchesItself(surface->format->format)) {
        t = makeTexture(surface->format->format, surface->w, surface->h);
        if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    } else {
        t = SDL_CreateTextureFromSurface(renderer_, surface);
    }
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    return remember(key, t, w, h);
}

const Texture* SdlRenderer::remember(const std::string& key, SDL_Texture* t, int w, int h) {
    if (!t) {
        log_.error("cannot make a texture for " + key + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    lru_.push_front(key);
    Entry& e = cache_[key];
    e.texture = {t, w, h, ++lastSerial_};
    e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    e.lastFrame = frame_;
    e.order = lru_.begin();
    stats_.cachedBytes += e.bytes;
    return &e.texture;
}

std::size_t SdlRenderer::cacheBudget() const {
    if (pinnedBudget_) return *pinnedBudget_;
    const Vec2 output = outputSize();
    return textureBudgetFor(static_cast<int>(output.x), static_cast<int>(output.y));
}

void SdlRenderer::evict(std::size_t incoming, std::uint64_t keepPicturesFrom) {
    // Drop the least recently drawn textures, never one still wanted. Texts and downloaded
    // pictures are looked up without a walk ahead of the frame, so what the last frame drew
    // of them is kept too.
    const std::size_t budget = cacheBudget();
    const std::uint64_t keepOthersFrom = std::min(keepPicturesFrom, frame_);
    for (auto at = lru_.end(); stats_.cachedBytes + incoming > budget && at != lru_.begin();) {
        --at;
        auto it = cache_.find(*at);
        const bool picture = at->rfind("p:", 0) == 0;
        if (it->second.lastFrame >= (picture ? keepPicturesFrom : keepOthersFrom)) continue;
        stats_.cachedBytes -= it->second.bytes;
        SDL_DestroyTexture(static_cast<SDL_Texture*>(it->second.texture.handle));
        cache_.erase(it);
        at = lru_.erase(at);
    }
}

std::string SdlRenderer::pictureFile(const std::string& name) const {
    for (const char* ext : {".svg", ".png"}) {
        std::string candidate = "pictures/" + name + ext;
        if (assets_.exists(candidate)) return candidate;
    }
    return {};
}

// Keeps each file's bytes for the renderer's lifetime, so a picture drawn at a new size needs no
// disk access. References stay valid while the map grows, which preparePictures() relies on. A
// file that came back empty is read again on the next call.
const std::string& SdlRenderer::fileBytesOf(const std::string& file) {
    auto& bytes = fileCache_[file];
    if (bytes.empty()) bytes = fileBytes(assets_.path(file));
    return bytes;
}

Vec2 SdlRenderer::pictureSize(const std::string& name) {
    if (auto it = sizeCache_.find(name); it != sizeCache_.end()) return it->second;
    Vec2 size{};
    std::string file = pictureFile(name);
    if (isSvgName(file)) {
        if (svgRefusal(fileBytesOf(file)).empty()) size = svgIntrinsicSize(fileBytesOf(file));
    } else if (!file.empty()) {
        std::string why;
        if (const auto chunks = walkPngChunks(fileBytesOf(file), PngLimits{}, why))
            size = {static_cast<float>(chunks->size.width), static_cast<float>(chunks->size.height)};
    }
    return sizeCache_[name] = size;
}

SDL_Surface* SdlRenderer::loadPictureSurface(const std::string& name, int w, int h) {
    std::string file = pictureFile(name);
    if (file.empty()) {
        if (reportedMissing_.insert(name).second) log_.error("picture missing: pictures/" + name + ".svg");
        return nullptr;
    }
    std::string why;
    SDL_Surface* s = decodePicture(file, fileBytesOf(file), w, h, why);
    if (!s) reportLoadFailure(name, file, why);
    return s;
}

// The prefix keeps asset pictures apart from downloaded ones ("b:") and texts ("t:") in the shared
// cache. A picture "wall" at 200 x 100 has the key "p:wall@200x100".
std::string SdlRenderer::pictureKey(const std::string& name, int w, int h) {
    std::string key;
    key.reserve(name.size() + 16);
    key.append("p:").append(name).append("@").append(std::to_string(w)).append("x").append(std::to_string(h));
    return key;
}

const Texture* SdlRenderer::cachedPicture(const std::string& name, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    // Asked while the frame is walked before it is drawn: kept through that frame.
    return cached(pictureKey(name, w, h), frame_);
}

struct SdlRenderer::PictureJob {
    std::string key;
    const PictureRequest* request;
    std::string file;
    const std::string* bytes;
    SvgBandPlan plan;                // no bands: rasterised whole
    SDL_Texture* texture = nullptr;  // a banded picture's, made when its first band arrives
    std::size_t piecesLeft = 0;
    std::string error;

    std::size_t pixelBytes() const {
        return plan.bands.empty() ? eng::textureBytes(request->width, request->height)
                                  : eng::textureBytes(plan.width, plan.height);
    }
};

/// A whole picture or one band of it, rasterised on a helper thread.
struct SdlRenderer::RasterPiece {
    std::size_t job = 0;
    int band = -1;  // -1: the whole picture
    std::size_t bytes = 0;
    double cost = 0;
    SDL_Surface* surface = nullptr;
    std::string error;
};

namespace {

/// Pieces handed from the helper threads to the main thread, which makes the textures.
template <class Piece>
class HandOff {
public:
    void push(Piece* piece) {
        {
            std::lock_guard lock(mutex_);
            ready_.push_back(piece);
        }
        arrived_.notify_one();
    }
    Piece* pop() {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return !ready_.empty(); });
        Piece* piece = ready_.front();
        ready_.pop_front();
        return piece;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Piece*> ready_;
};

}  // namespace

std::vector<SdlRenderer::PictureJob> SdlRenderer::jobsFor(const std::vector<PictureRequest>& requests) {
    std::vector<PictureJob> jobs;
    for (const PictureRequest& r : requests) {
        if (r.width <= 0 || r.height <= 0 || reportedMissing_.count(r.name)) continue;
        std::string key = pictureKey(r.name, r.width, r.height);
        if (cache_.count(key) ||
            std::any_of(jobs.begin(), jobs.end(), [&](const PictureJob& j) { return j.key == key; }))
            continue;
        std::string file = pictureFile(r.name);
        if (file.empty()) {
            if (reportedMissing_.insert(r.name).second)
                log_.error("picture missing: pictures/" + r.name + ".svg");
            continue;
        }
        const std::string* bytes = &fileBytesOf(file);
        // Bands are cut from the whole picture's text: its bounds are checked once, here.
        if (std::string why = isSvgName(file) ? svgRasterRefusal(*bytes, r.width, r.height) : "";
            !why.empty()) {
            reportLoadFailure(r.name, file, why);
            continue;
        }
        jobs.push_back({std::move(key), &r, std::move(file), bytes});
    }
    return jobs;
}

void SdlRenderer::preparePictures(const std::vector<PictureRequest>& requests) {
    std::vector<PictureJob> jobs = jobsFor(requests);
    if (jobs.empty()) return;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::size_t incoming = 0;
    for (PictureJob& j : jobs) {
        if (isSvgName(j.file)) {
            j.plan = planSvgBands(*j.bytes, j.request->width, j.request->height, int(cores));
            if (j.plan.badViewBox) log_.error("picture has a bad viewBox: " + escapeForLog(j.file));
        }
        incoming += j.pixelBytes();
    }
    // Room is made before the pictures are rasterised, so the old textures, the new ones and
    // the pieces on their way are never all held at once. What the last frame drew and this
    // one does not (the title, once the room opens) goes first.
    evict(incoming, frame_);
    rasteriseJobs(jobs);
#ifdef __GLIBC__
    // The helpers' parsing leaves free memory in their own malloc arenas; give it back.
    malloc_trim(0);
#endif
}

void SdlRenderer::rasteriseJobs(std::vector<PictureJob>& jobs) {
    // Decoding touches only its own memory, so pictures rasterise side by side, large ones cut
    // into bands; the main thread makes each piece a texture as it arrives, as SDL's renderer
    // wants, and frees it, so at most about one output's worth of pieces is held at once.
    std::vector<RasterPiece> pieces;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const PictureJob& j = jobs[i];
        // The cost grows with the picture's pixels and with how much it draws.
        const double drawn = static_cast<double>(j.bytes->size());
        if (j.plan.bands.empty()) {
            std::size_t bytes = j.pixelBytes();
            pieces.push_back({i, -1, bytes, static_cast<double>(bytes) * drawn});
        }
        for (std::size_t b = 0; b < j.plan.bands.size(); ++b) {
            std::size_t bytes = textureBytes(j.plan.width, j.plan.bands[b].height);
            pieces.push_back({i, static_cast<int>(b), bytes, static_cast<double>(bytes) * drawn});
        }
        jobs[i].piecesLeft = std::max<std::size_t>(1, j.plan.bands.size());
    }
    // The costliest pieces go first, so no large picture starts last and holds up the frame.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const RasterPiece& a, const RasterPiece& b) { return a.cost > b.cost; });
    const Vec2 output = outputSize();
    BytesInFlight flight(textureBytes(static_cast<int>(output.x), static_cast<int>(output.y)));
    HandOff<RasterPiece> finished;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t u; (u = next.fetch_add(1)) < pieces.size();) {
            RasterPiece& piece = pieces[u];
            const PictureJob& j = jobs[piece.job];
            flight.acquire(piece.bytes);
            if (piece.band >= 0) {
                const SvgBand& band = j.plan.bands[static_cast<std::size_t>(piece.band)];
                SDL_RWops* rw = SDL_RWFromConstMem(band.svg.data(), static_cast<int>(band.svg.size()));
                piece.surface = IMG_LoadSizedSVG_RW(rw, j.plan.width, band.height);
                SDL_RWclose(rw);
                if (!piece.surface) piece.error = "a band did not rasterise";
            } else {
                piece.surface =
                    decodePicture(j.file, *j.bytes, j.request->width, j.request->height, piece.error);
            }
            finished.push(&piece);
        }
    };
    const std::size_t count =
        std::min<std::size_t>(pieces.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    helpers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) helpers.emplace_back(work);
    for (std::size_t placed = 0; placed < pieces.size(); ++placed) {
        RasterPiece& piece = *finished.pop();
        placePiece(jobs[piece.job], piece);
        flight.release(piece.bytes);
    }
    for (std::thread& t : helpers) t.join();
    peakInFlight_ = std::max(peakInFlight_, flight.peak());
}

void SdlRenderer::placePiece(PictureJob& job, RasterPiece& piece) {
    SDL_Surface* surface = std::exchange(piece.surface, nullptr);
    if (job.error.empty() && !surface) job.error = piece.error.empty() ? SDL_GetError() : piece.error;
    if (piece.band < 0) {
        finishJob(job, store(job.key, surface));
        return;
    }
    // Each band goes straight into the texture: no whole picture is put together first.
    const SvgBand& band = job.plan.bands[static_cast<std::size_t>(piece.band)];
    if (job.error.empty() && !job.texture)
        job.texture = makeTexture(surface->format->format, job.plan.width, job.plan.height);
    if (job.error.empty()) {
        SDL_Rect rows{0, band.top, job.plan.width, std::min(surface->h, band.height)};
        if (!job.texture || surface->w < job.plan.width ||
            SDL_UpdateTexture(job.texture, &rows, surface->pixels, surface->pitch) != 0)
            job.error = SDL_GetError();
    }
    if (surface) SDL_FreeSurface(surface);
    if (--job.piecesLeft > 0) return;
    if (!job.error.empty() && job.texture) SDL_DestroyTexture(std::exchange(job.texture, nullptr));
    finishJob(job, job.texture ? remember(job.key, std::exchange(job.texture, nullptr), job.plan.width,
                                          job.plan.height)
                               : nullptr);
}

void SdlRenderer::finishJob(PictureJob& job, const Texture* made) {
    if (!made) {
        reportLoadFailure(job.request->name, job.file, job.error.empty() ? SDL_GetError() : job.error);
        return;
    }
    ++stats_.rasterised;
}

std::size_t SdlRenderer::warmPictures(const std::vector<PictureRequest>& requests) {
    // A few at a time, on every core, and only into room the cache has: warming up must
    // never push out what the screen draws, or the two would take turns for ever.
    const std::size_t batch = std::max(1u, std::thread::hardware_concurrency());
    std::vector<PictureRequest> fitting;
    std::size_t incoming = 0;
    for (std::size_t i = 0; i < requests.size() && i < batch; ++i) {
        const std::size_t bytes = static_cast<std::size_t>(requests[i].width) * requests[i].height * 4;
        if (stats_.cachedBytes + incoming + bytes > cacheBudget()) continue;
        incoming += bytes;
        fitting.push_back(requests[i]);
    }
    preparePictures(fitting);
    return std::min(batch, requests.size());
}

const Texture* SdlRenderer::picture(const std::string& name, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    std::string key = pictureKey(name, w, h);
    if (const Texture* t = cached(key)) return t;
    // Asked only after the cache, so sizes made before a failure can still be drawn.
    if (reportedMissing_.count(name)) return nullptr;
    SDL_Surface* s = loadPictureSurface(name, w, h);
    if (!s) return nullptr;
    ++stats_.rasterised;
    return store(key, s);
}

void SdlRenderer::reportLoadFailure(const std::string& name, const std::string& file,
                                    const std::string& why) {
    if (reportedMissing_.insert(name).second) log_.error("picture does not load: " + file + " (" + why + ")");
}

const Texture* SdlRenderer::keepDownloaded(const std::string& key, SDL_Surface* surface,
                                           const std::string& why) {
    if (!surface) {
        log_.error("downloaded picture does not decode: " + key + " (" + why + ")");
        return nullptr;
    }
    return store("b:" + key, surface);
}

const Texture* SdlRenderer::pictureFromBytes(const std::string& key, const std::string& bytes) {
    if (const Texture* t = cached("b:" + key)) return t;
    std::string why;
    SDL_Surface* s = decodePng(bytes, downloadLimits_, why);
    return keepDownloaded(key, s, why);
}

namespace {

// A decoded picture on its way to the main thread; freed there if nobody takes it.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    std::string why;
    ~DecodedPicture() {
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

void SdlRenderer::decodePictureLater(const std::string& key, std::string bytes, MainThreadQueue& mainThread,
                                     std::function<void(bool decoded)> done) {
    std::erase_if(decoders_, [](const std::future<void>& decoder) {
        return decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::weak_ptr<bool> alive = alive_;
    decoders_.push_back(
        std::async(std::launch::async, [this, alive, key, limits = downloadLimits_, bytes = std::move(bytes),
                                        &mainThread, done = std::move(done)]() mutable {
            auto decoded = std::make_shared<DecodedPicture>();
            decoded->surface = decodePng(bytes, limits, decoded->why);
            // The renderer is touched only on the main thread, and only while it is there.
            mainThread.post([this, alive, key, decoded, done = std::move(done)] {
                if (alive.expired()) return;
                done(keepDownloaded(key, std::exchange(decoded->surface, nullptr), decoded->why) != nullptr);
            });
        }));
}

const Texture* SdlRenderer::text(const std::string& utf8, const TextStyle& asked, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    // Drawn white and tinted by the quad colour, so a colour change or fade re-renders nothing.
    TextStyle style = asked;
    style.color = Color{};
    // The key holds the style, the box and the string, as each changes the layout; the colour is
    // left out because drawQuad() applies it.
    std::ostringstream key;
    key << "t:" << style.family << '|' << style.sizePx << '|' << int(style.hAlign) << int(style.vAlign)
        << style.wrap << style.bestFit << style.lineSpacing << style.minSizePx << '|' << style.language << '|'
        << w << 'x' << h << '|' << utf8;
    if (const Texture* t = cached(key.str())) return t;
    return store(key.str(), textRenderer_->render(utf8, style, w, h));
}

bool SdlRenderer::drawStretchedQuad(const Texture& texture, const Vec2 corners[4], SDL_Color color) {
    auto same = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    const bool upright = same(corners[0].y, corners[1].y) && same(corners[2].y, corners[3].y) &&
                         same(corners[0].x, corners[3].x) && same(corners[1].x, corners[2].x);
    const float w = corners[1].x - corners[0].x, h = corners[3].y - corners[0].y;
    // A picture drawn at its own size is copied by SDL pixel for pixel, cut or not.
    const bool stretched = !same(std::abs(w), static_cast<float>(texture.width)) ||
                           !same(std::abs(h), static_cast<float>(texture.height));
    if (!keepsFrames_ || !upright || !stretched) return false;
    auto* t = static_cast<SDL_Texture*>(texture.handle);
    Uint32 format = 0;
    if (SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) != 0 || !stretchesItself(format))
        return false;
    SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(window_);
    if (!target || (target->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                    target->format->format != SDL_PIXELFORMAT_RGB888))
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer_);  // what was queued before lands first
    StretchedQuad quad{{static_cast<const std::uint32_t*>(pixels), texture.width, texture.height, pitch / 4},
                       format == SDL_PIXELFORMAT_ABGR8888,
                       corners[0],
                       corners[2],
                       {color.r, color.g, color.b, color.a}};
    const RectI all{0, 0, target->w, target->h};
    drawStretched(quad,
                  {static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4},
                  clipped_ ? clip_ : all, columns_);
    SDL_UnlockTexture(t);
    return true;
}

void SdlRenderer::drawQuad(const Texture& texture, const Vec2 corners[4], Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    if (drawStretchedQuad(texture, corners, c)) {
        ++stats_.quads;
        return;
    }
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uv[i][0], uv[i][1]}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(texture.handle), v, 4, indices, 6);
    ++stats_.quads;
}

// Reads back what has been drawn and writes it as a PNG. The clip is left off afterwards, so a
// caller that goes on drawing has to set its own again.
bool SdlRenderer::screenshot(const std::string& path) {
    Vec2 size = outputSize();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!ok) log_.error("cannot write the screenshot " + path + ": " + SDL_GetError());
    return ok;
}

std::string SdlRenderer::capturePng(const RectI& region, int width, int height, int bitsPerChannel) {
    Vec2 size = outputSize();
    const RectI shown = intersection(region, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    if (shown.w <= 0 || shown.h <= 0 || width <= 0 || height <= 0) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shown.w) * static_cast<std::size_t>(shown.h));
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect read{shown.x, shown.y, shown.w, shown.h};
    if (SDL_RenderReadPixels(renderer_, &read, SDL_PIXELFORMAT_ARGB8888, pixels.data(), shown.w * 4) != 0) {
        log_.error(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    std::vector<std::uint8_t> rgb = scaleToRgb({pixels.data(), shown.w, shown.h, shown.w}, width, height);
    keepShades(rgb, bitsPerChannel);
    std::string why;
    std::string png = encodeRgbPng(rgb, width, height, why);
    if (png.empty()) log_.error("cannot encode the captured frame: " + why);
    return png;
}

// The pixel arrives as one 32-bit number with alpha on top: 0xFF336699 gives red 51, green 102,
// blue 153 and alpha 255. If nothing could be read it stays 0, which is transparent black.
Color SdlRenderer::readPixel(int x, int y) {
    Uint32 pixel = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return Color::from8((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255, (pixel >> 24) & 255);
}

}  // namespace eng
