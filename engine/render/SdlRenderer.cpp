#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

SDL_Color toSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool isSvgName(const std::string& s) { return s.size() > 4 && s.compare(s.size() - 4, 4, ".svg") == 0; }

/// The size an SVG declares: its viewBox, else its width and height.
Vec2 svgIntrinsicSize(const std::string& text) {
    auto tagEnd = text.find('>', text.find("<svg"));
    std::string tag = text.substr(0, tagEnd);
    auto number = [&](const std::string& attr, std::size_t from = 0) -> float {
        auto at = tag.find(attr + "=\"", from);
        return at == std::string::npos ? 0.f : std::strtof(tag.c_str() + at + attr.size() + 2, nullptr);
    };
    if (auto vb = tag.find("viewBox=\""); vb != std::string::npos) {
        float v[4] = {0, 0, 0, 0};
        const char* p = tag.c_str() + vb + 9;
        for (float& f : v) {
            char* end = nullptr;
            f = std::strtof(p, &end);
            p = end;
            while (*p == ',' || *p == ' ') ++p;
        }
        if (v[2] > 0 && v[3] > 0) return {v[2], v[3]};
    }
    return {number(" width"), number(" height")};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, const Assets& assets, Log& log) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log.error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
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
        SDL_FreeSurface(surface);
        log.error(std::string("cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, surface, r, assets, log));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, const Assets& assets,
                         Log& log)
    : window_(window), surface_(surface), renderer_(renderer), assets_(assets), log_(log) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    fonts_ = std::make_unique<FontLibrary>(assets_.root(), log_);
    textRenderer_ = std::make_unique<TextRenderer>(*fonts_, log_);
}

SdlRenderer::~SdlRenderer() {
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
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(renderer_);
    evict();
}

void SdlRenderer::setClip(const RectI* pixels) {
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{pixels->x, pixels->y, pixels->w, pixels->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::fillRect(const RectI& pixels, Color color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect r{pixels.x, pixels.y, pixels.w, pixels.h};
    SDL_RenderFillRect(renderer_, &r);
}

const Texture* SdlRenderer::cached(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second.order);
    it->second.lastFrame = frame_;
    ++stats_.cacheHits;
    return &it->second.texture;
}

const Texture* SdlRenderer::store(const std::string& key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!t) {
        log_.error("cannot make a texture for " + key + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    lru_.push_front(key);
    Entry& e = cache_[key];
    e.texture = {t, w, h};
    e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    e.lastFrame = frame_;
    e.order = lru_.begin();
    stats_.cachedBytes += e.bytes;
    return &e.texture;
}

void SdlRenderer::evict() {
    // Drop the least recently drawn textures, never one drawn this frame.
    while (stats_.cachedBytes > budget_ && !lru_.empty()) {
        auto it = cache_.find(lru_.back());
        if (it->second.lastFrame == frame_) break;
        stats_.cachedBytes -= it->second.bytes;
        SDL_DestroyTexture(static_cast<SDL_Texture*>(it->second.texture.handle));
        cache_.erase(it);
        lru_.pop_back();
    }
}

std::string SdlRenderer::pictureFile(const std::string& name) const {
    for (const char* ext : {".svg", ".png"}) {
        std::string candidate = "pictures/" + name + ext;
        if (assets_.exists(candidate)) return candidate;
    }
    return {};
}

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
        size = svgIntrinsicSize(fileBytesOf(file));
    } else if (!file.empty()) {
        const std::string& bytes = fileBytesOf(file);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (SDL_Surface* s = IMG_Load_RW(rw, 1)) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    return sizeCache_[name] = size;
}

SDL_Surface* SdlRenderer::loadPictureSurface(const std::string& name, int w, int h) {
    std::string file = pictureFile(name);
    if (file.empty()) {
        if (reportedMissing_.insert(name).second) log_.error("picture missing: pictures/" + name + ".svg");
        return nullptr;
    }
    const std::string& bytes = fileBytesOf(file);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = isSvgName(file) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!s) {
        if (reportedMissing_.insert(name).second)
            log_.error("picture does not load: " + file + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return s;
}

const Texture* SdlRenderer::picture(const std::string& name, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    std::string key = "p:" + name + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (const Texture* t = cached(key)) return t;
    if (reportedMissing_.count(name)) return nullptr;
    SDL_Surface* s = loadPictureSurface(name, w, h);
    if (!s) return nullptr;
    ++stats_.rasterised;
    return store(key, s);
}

const Texture* SdlRenderer::pictureFromBytes(const std::string& key, const std::string& bytes) {
    std::string k = "b:" + key;
    if (const Texture* t = cached(k)) return t;
    if (bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) {
        log_.error("downloaded picture does not decode: " + key);
        return nullptr;
    }
    return store(k, s);
}

const Texture* SdlRenderer::text(const std::string& utf8, const TextStyle& asked, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    // Drawn white and tinted by the quad colour, so a colour change or fade re-renders nothing.
    TextStyle style = asked;
    style.color = Color{};
    std::ostringstream key;
    key << "t:" << style.family << '|' << style.sizePx << '|' << int(style.hAlign) << int(style.vAlign) << style.wrap
        << style.bestFit << style.lineSpacing << style.minSizePx << '|' << style.language << '|' << w << 'x' << h
        << '|' << utf8;
    if (const Texture* t = cached(key.str())) return t;
    return store(key.str(), textRenderer_->render(utf8, style, w, h));
}

void SdlRenderer::drawQuad(const Texture& texture, const Vec2 corners[4], Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uv[i][0], uv[i][1]}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(texture.handle), v, 4, indices, 6);
    ++stats_.quads;
}

bool SdlRenderer::screenshot(const std::string& path) {
    Vec2 size = outputSize();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!ok) log_.error("cannot write the screenshot " + path + ": " + SDL_GetError());
    return ok;
}

Color SdlRenderer::readPixel(int x, int y) {
    Uint32 pixel = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return Color::from8((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255, (pixel >> 24) & 255);
}

}  // namespace eng
