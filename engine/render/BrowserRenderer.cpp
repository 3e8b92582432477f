/*
 * Draws by passing each operation to the page through the gr_ functions, which know a texture by
 * an integer id. Pictures, downloaded pictures and texts share one cache, told apart by the key
 * prefixes "p:", "b:" and "t:": a request looks in cached(), and on a miss makes a texture and
 * hands it to store(), which first evicts old entries. A null texture can mean "not yet" as well
 * as "failed", so callers ask again in a later frame. beginFrame() must run once a frame, because
 * its counter keeps textures in use from being evicted. Background decodes return by ticket and
 * join the same cache through the main thread's queue.
 */
#include "engine/render/BrowserRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/net/PngHeader.h"
#include "engine/render/TextureBudget.h"
#include "engine/text/LineBreak.h"
#include "engine/text/TextFit.h"
#include "engine/text/Utf8.h"

extern "C" {
void gr_begin_frame();
// A double holds whole numbers exactly up to 2^53; outputGeneration() turns it back into an
// integer.
double gr_output_generation();
int gr_pictures_put_off();
void gr_set_raster_budget(float ms);
int gr_picture_ready(const char* file);
int gr_picture_failed(const char* file);
void gr_end_frame();
void gr_output_size(int* w, int* h);
int gr_take_redraw();
void gr_set_clip(int on, int x, int y, int w, int h);
void gr_fill_rect(int x, int y, int w, int h, float r, float g, float b, float a);
// Answers a texture id above 0, 0 while the file is loading, kPutOff when the frame's rasterising
// time is spent, or another negative number when the file does not load.
int gr_picture(const char* file, int w, int h);
void gr_prefetch_picture(const char* file);
int gr_texture_from_rgba(const unsigned char* rgba, int w, int h);
// Returns no result: the answer comes later through ghostroom_picture_decoded, with the same
// ticket.
void gr_decode_png(const unsigned char* bytes, int length, int ticket);
// The browser decodes pictures only asynchronously; downloaded pictures are wanted at once.
unsigned char* stbi_load_from_memory(const unsigned char* bytes, int length, int* w, int* h, int* channels,
                                     int wantChannels);
void stbi_image_free(void* pixels);
int gr_text(const char* text, const char* family, const char* language, float sizePx, int hAlign, int vAlign,
            int wrap, float lineSpacing, int bestFit, float minSizePx, int w, int h, float* info);
void gr_texture_size(int id, int* w, int* h);
void gr_release(int id);
void gr_draw(int id, float x0, float y0, float x1, float y1, float x3, float y3, float r, float g, float b,
             float a);
void gr_read_pixel(int x, int y, unsigned char* rgba);
// The caller owns the returned buffer and gives it back with std::free; null means the page
// refused.
unsigned char* gr_capture_png(int x, int y, int w, int h, int outW, int outH, int bits, int* length);
void gr_register_fonts(const char* json);
int gr_text_ready(const char* text, const char* family, const char* language);
float gr_measure_text(const char* text, const char* family, const char* language, float sizePx);
void gr_font_box(const char* family, const char* language, float sizePx, float* ascentDescent);
}

namespace eng {

namespace {

// Decodes end in JavaScript after any number of frames; only one renderer exists at a time.
BrowserRenderer* activeRenderer = nullptr;
// Counted across renderers, so a decode a gone renderer asked for never answers its successor.
int nextDecodeTicket = 1;

// gr_picture's answer for a picture left to a later frame.
constexpr int kPutOff = -2;

// The handle is no real pointer: store() puts the page's id in it, so it must not be dereferenced.
int idOf(const Texture& texture) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(texture.handle));
}

// The text's lines at one size, broken by the engine's rules with the page's measures.
struct PageLines {
    std::string text;  // the lines, joined by '\n'
    int sizePx = 0;
    // Set when a word is too wide, a finished line is wider than the box, or the lines together
    // are taller than it.
    bool overflow = false;
    bool overflows() const { return overflow; }
};

// Lays the text out at one candidate size without drawing it: each paragraph between '\n's is
// broken separately, with widths measured by the page, and the lines are joined again for gr_text.
// The fitting in text() calls this for the sizes it tries.
PageLines pageLinesAt(const std::string& utf8, const TextStyle& style, int sizePx, bool wrap, int boxW,
                      int boxH) {
    const char* family = style.family.c_str();
    const char* language = style.language.c_str();
    const auto px = static_cast<float>(sizePx);
    PageLines out;
    out.sizePx = sizePx;
    int lines = 0;
    std::size_t from = 0;
    // With <=, an empty text or a trailing '\n' still gets its empty paragraph: for "ab\n" the
    // passes start at 0 and 3, and 4 ends the loop.
    while (from <= utf8.size()) {
        std::size_t to = std::min(utf8.find('\n', from), utf8.size());
        const std::u32string paragraph = decodeUtf8(std::string_view(utf8).substr(from, to - from));
        auto widthOf = [&](std::size_t start, std::size_t end) {
            std::string piece = encodeUtf8(std::u32string_view(paragraph).substr(start, end - start));
            // Rounded up, so a piece measuring 100.2 counts as 101 and is not taken to fit a box
            // of 100.
            return static_cast<int>(std::ceil(gr_measure_text(piece.c_str(), family, language, px)));
        };
        const LineBreakResult broken = breakLines(paragraph, boxW, wrap, widthOf);
        out.overflow = out.overflow || broken.wordTooWide;
        for (const LineSpan& span : broken.lines) {
            // The count runs on across paragraphs, so this one separator covers both wrapped lines
            // and the text's own '\n's.
            if (lines++ > 0) out.text += '\n';
            out.text += encodeUtf8(std::u32string_view(paragraph).substr(span.start, span.end - span.start));
            // Measured again as a whole line, since a line can pass the box without breakLines
            // reporting a word too wide.
            out.overflow = out.overflow || widthOf(span.start, span.end) > boxW;
        }
        from = to + 1;
    }
    float box[2] = {0, 0};
    gr_font_box(family, language, px, box);
    const float lineHeight = box[0] + box[1];
    // At least one pixel, so a tiny or zero line spacing cannot make the lines stop advancing.
    const float advance = std::max(1.f, std::round(lineHeight * style.lineSpacing));
    // The spacing applies between lines and not after the last: with ascent 15, descent 5 and
    // spacing 1.2 the advance is 24, and three lines take 2 * 24 + 20 = 68.
    const float height = lines > 0 ? static_cast<float>(lines - 1) * advance + lineHeight : 0.f;
    out.overflow = out.overflow || height > static_cast<float>(boxH);
    return out;
}

// Everything passed on to the layout has to be in the key, or two different texts would share a
// texture. Dumping a JSON array quotes the strings, so neighbouring fields cannot run together;
// dump() throws on invalid UTF-8, so the text must be valid.
std::string textKey(const std::string& utf8, const TextStyle& s, int w, int h) {
    nlohmann::json key = {utf8,
                          s.family,
                          s.sizePx,
                          int(s.hAlign),
                          int(s.vAlign),
                          s.wrap,
                          s.lineSpacing,
                          s.bestFit,
                          s.minSizePx,
                          s.language,
                          w,
                          h};
    return "t:" + key.dump();
}

}  // namespace

BrowserRenderer::BrowserRenderer(const Assets& assets, Log& log) : log_(log) {
    std::string text;
    if (!assets.readText("web-files.json", text)) {
        log_.error("web-files.json missing: no pictures or fonts");
        return;
    }
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // next.
    nlohmann::json files = nlohmann::json::parse(text, nullptr, false);
    if (files.is_discarded()) {
        log_.error("web-files.json does not parse");
        return;
    }
    const nlohmann::json pictures = files.value("pictures", nlohmann::json::object());
    for (const auto& [name, entry] : pictures.items()) {
        // An entry is an array of file, width and height; at() and get() throw when one is absent
        // or of another type.
        pictures_[name] = {entry.at(0).get<std::string>(),
                           {entry.at(1).get<float>(), entry.at(2).get<float>()}};
    }
    gr_register_fonts(files.value("fonts", nlohmann::json::object()).dump().c_str());
    activeRenderer = this;
}

BrowserRenderer::~BrowserRenderer() {
    // A successor may have registered itself already; its pointer must stay.
    if (activeRenderer == this) activeRenderer = nullptr;
    // Texture pointers handed out earlier are dead from here on. Decodes already queued notice
    // through alive_ and release their own textures.
    for (auto& [key, entry] : cache_) gr_release(idOf(entry.texture));
}

Vec2 BrowserRenderer::outputSize() const {
    int w = 0, h = 0;
    gr_output_size(&w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void BrowserRenderer::beginFrame() {
    // Entries stamped with the previous number may be evicted from now on.
    ++frame_;
    stats_.quads = 0;
    gr_begin_frame();
}

void BrowserRenderer::endFrame() {
    gr_end_frame();
}

std::uint64_t BrowserRenderer::outputGeneration() const {
    return static_cast<std::uint64_t>(gr_output_generation());
}

bool BrowserRenderer::picturesPutOff() const {
    return gr_pictures_put_off() != 0;
}

void BrowserRenderer::setRasterBudget(float ms) {
    gr_set_raster_budget(ms);
}

// Returns how many requests from the front are settled: unknown, failed, without room, or in the
// cache. It stops at the first that must wait, so with the third of five still loading the answer
// is 2.
std::size_t BrowserRenderer::warmPictures(const std::vector<PictureRequest>& requests) {
    // Pictures still on their way are asked for and left: the one that arrives wakes the loop,
    // whose next frame finds what is left to warm. Those here are rasterised while the
    // frame's time for it lasts, and only into room the cache has.
    std::size_t done = 0;
    for (const PictureRequest& r : requests) {
        auto it = pictures_.find(r.name);
        if (it == pictures_.end()) {
            ++done;
            continue;
        }
        if (!gr_picture_ready(it->second.file.c_str())) {
            // Asked for; its arrival wakes the loop, which warms it up then. A file that
            // cannot load counts as done once the page knows.
            for (const PictureRequest& next : requests) {
                // All requests are prefetched, not just the one waited for, so their loads
                // overlap.
                auto file = pictures_.find(next.name);
                if (file != pictures_.end()) gr_prefetch_picture(file->second.file.c_str());
            }
            if (gr_picture_failed(it->second.file.c_str())) {
                ++done;
                continue;
            }
            break;
        }
        // Four bytes a pixel: 100 x 50 needs 20,000. This takes the full requested box, though
        // picture() may make a smaller texture to keep the aspect.
        const std::size_t bytes = static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
        // Tested before rasterising, because store() would otherwise evict other entries to make
        // room for a picture nobody has drawn yet.
        if (stats_.cachedBytes + bytes > cacheBudget()) {
            ++done;
            continue;
        }
        picture(r.name, r.width, r.height);
        // Put off for lack of time: it is left uncounted, so that it is tried again.
        if (picturesPutOff()) break;
        ++done;
    }
    return done;
}

bool BrowserRenderer::takeRedraw() {
    return gr_take_redraw() != 0;
}

void BrowserRenderer::setClip(const RectI* pixels) {
    if (pixels)
        gr_set_clip(1, pixels->x, pixels->y, pixels->w, pixels->h);
    else
        gr_set_clip(0, 0, 0, 0, 0);
}

void BrowserRenderer::fillRect(const RectI& p, Color c) {
    gr_fill_rect(p.x, p.y, p.w, p.h, c.r, c.g, c.b, c.a);
}

// A hit also counts as a use: it stamps the entry with the current frame, which keeps the returned
// pointer valid at least until the next beginFrame().
const Texture* BrowserRenderer::cached(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    Entry& entry = it->second;
    entry.lastFrame = frame_;
    // splice moves the node without invalidating iterators, so entry.order still points at it.
    lru_.splice(lru_.begin(), lru_, entry.order);
    ++stats_.cacheHits;
    return &entry.texture;
}

// Takes over the page's texture id; evict() or the destructor releases it. The new serial sets
// this texture apart from an earlier one with the same id, which DrawRecorder relies on when it
// mixes both into a step's key.
const Texture* BrowserRenderer::store(const std::string& key, int id) {
    Texture texture{reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), 0, 0, ++lastSerial_};
    gr_texture_size(id, &texture.width, &texture.height);
    std::size_t bytes =
        static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
    // Room is made before the entry is added, so the new texture cannot be evicted by its own
    // arrival.
    evict(bytes);
    lru_.push_front(key);
    Entry& entry = cache_[key];
    entry = {texture, bytes, frame_, lru_.begin()};
    stats_.cachedBytes += bytes;
    // References to unordered_map elements survive a rehash, so the pointer holds until this entry
    // is erased.
    return &entry.texture;
}

// Asked afresh each time, so a resized output changes the limit at the next store.
std::size_t BrowserRenderer::cacheBudget() const {
    const Vec2 output = outputSize();
    return textureBudgetFor(static_cast<int>(output.x), static_cast<int>(output.y));
}

// Drops entries from the least recently used end until the incoming bytes fit: with a budget of
// 100, 90 cached and 20 incoming, it goes on until at most 80 are left.
void BrowserRenderer::evict(std::size_t incoming) {
    const std::size_t budget = cacheBudget();
    while (stats_.cachedBytes + incoming > budget && !lru_.empty()) {
        auto it = cache_.find(lru_.back());
        // If the oldest entry was used in this frame, so were those before it in the list. The
        // cache then exceeds its budget rather than free a texture the frame may still draw.
        if (it->second.lastFrame == frame_) break;
        stats_.cachedBytes -= it->second.bytes;
        gr_release(idOf(it->second.texture));
        cache_.erase(it);
        lru_.pop_back();
    }
}

// Shrinks or grows the picture to the largest size inside w x h: 100 x 50 in a box of 50 x 50 has
// the scale min(0.5, 1) and becomes 50 x 25. An unknown size leaves the box as it is; no side
// falls below 1.
void BrowserRenderer::fitted(Vec2 size, int& w, int& h) {
    if (size.x <= 0 || size.y <= 0) return;
    float scale = std::min(static_cast<float>(w) / size.x, static_cast<float>(h) / size.y);
    w = std::max(1, static_cast<int>(std::ceil(size.x * scale)));
    h = std::max(1, static_cast<int>(std::ceil(size.y * scale)));
}

Vec2 BrowserRenderer::pictureSize(const std::string& name) {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? Vec2{} : it->second.size;
}

// Only looks: a miss starts no load or rasterising. The key must be spelled exactly as in
// picture().
const Texture* BrowserRenderer::cachedPicture(const std::string& name, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    return cached("p:" + name + "@" + std::to_string(w) + "x" + std::to_string(h));
}

const Texture* BrowserRenderer::picture(const std::string& name, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    // The key holds the requested size, not the fitted one, so a hit needs no lookup of the
    // picture's own size.
    std::string key = "p:" + name + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (const Texture* hit = cached(key)) return hit;
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        // Reported once per name, since a missing picture may be asked for every frame.
        if (!reported_[name]) log_.error("picture missing: pictures/" + name + ".svg");
        reported_[name] = true;
        return nullptr;
    }
    int tw = w, th = h;
    fitted(it->second.size, tw, th);
    int id = gr_picture(it->second.file.c_str(), tw, th);
    if (id == kPutOff) return nullptr;  // this frame's time for rasterising is spent
    if (id < 0) {
        if (!reported_[name]) log_.error("picture does not load: " + it->second.file);
        reported_[name] = true;
        return nullptr;
    }
    // Nothing is cached for a picture still loading, so the next request asks the page again.
    if (id == 0) return nullptr;  // loading: drawn once it is there
    ++stats_.rasterised;
    return store(key, id);
}

void BrowserRenderer::preparePictures(const std::vector<PictureRequest>& requests) {
    // The browser decodes in the background; asking early lets the loads overlap.
    for (const PictureRequest& r : requests) {
        auto it = pictures_.find(r.name);
        if (it != pictures_.end()) gr_prefetch_picture(it->second.file.c_str());
    }
}

// Decodes within the call, so the caller waits for it; decodePictureLater() fills the same cache
// entry without that wait.
const Texture* BrowserRenderer::pictureFromBytes(const std::string& key, const std::string& bytes) {
    std::string cacheKey = "b:" + key;
    if (const Texture* hit = cached(cacheKey)) return hit;
    // stb_image believes what the chunks claim; they are walked first.
    std::string why;
    if (!walkPngChunks(bytes, PngLimits{}, why)) {
        log_.error("downloaded picture does not decode: " + key + " (" + why + ")");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever channels the file has, the layout gr_texture_from_rgba
    // takes.
    unsigned char* rgba = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!rgba) return nullptr;
    int id = gr_texture_from_rgba(rgba, w, h);
    stbi_image_free(rgba);
    return id > 0 ? store(cacheKey, id) : nullptr;
}

void BrowserRenderer::decodePictureLater(const std::string& key, std::string bytes,
                                         MainThreadQueue& mainThread,
                                         std::function<void(bool decoded)> done) {
    // The browser's decoder believes what the chunks claim as well; they are walked first.
    std::string why;
    const auto chunks = walkPngChunks(bytes, PngLimits{}, why);
    if (!chunks) {
        log_.error("downloaded picture does not decode: " + key + " (" + why + ")");
        // A refusal also goes through the queue, so `done` is not called from inside this
        // function.
        mainThread.post([done = std::move(done)] { done(false); });
        return;
    }
    const int ticket = nextDecodeTicket++;
    // Registered before the page is asked, so that its answer finds the ticket. Only a pointer to
    // the queue is kept: the queue must outlive the decode.
    decoding_[ticket] = {key, chunks->size, &mainThread, std::move(done)};
    // `bytes` dies when this function returns, so its pointer holds only during the call.
    gr_decode_png(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                  ticket);
}

// Static because the page knows only the ticket. A ticket the active renderer does not hold has
// nobody waiting, and its texture is released at once.
void BrowserRenderer::pictureDecoded(int ticket, int textureId) {
    BrowserRenderer* renderer = activeRenderer;
    auto it = renderer ? renderer->decoding_.find(ticket) : std::map<int, PendingDecode>::iterator{};
    if (!renderer || it == renderer->decoding_.end()) return gr_release(textureId);
    // Moved out before the erase, which would destroy the callback; a second answer to this ticket
    // would then count as unknown.
    auto decode = std::make_shared<PendingDecode>(std::move(it->second));
    renderer->decoding_.erase(it);
    // Kept in a later frame through the main loop's queue, as a worker thread's picture is.
    std::weak_ptr<bool> alive = renderer->alive_;
    decode->mainThread->post([renderer, alive, decode, textureId] {
        // The renderer may be destroyed while this waits in the queue, so its pointer is used only
        // after this test. If it is gone, the texture is released and `done` is not called.
        if (alive.expired()) return gr_release(textureId);
        decode->done(renderer->keepDecoded(*decode, textureId));
    });
}

// Takes over the texture: it ends up in the cache or is released.
bool BrowserRenderer::keepDecoded(const PendingDecode& decode, int textureId) {
    if (textureId <= 0) {
        log_.error("downloaded picture does not decode: " + decode.key + " (the browser refused it)");
        return false;
    }
    int w = 0, h = 0;
    gr_texture_size(textureId, &w, &h);
    // The size must be the one walkPngChunks read: a header of 64 x 64 with a texture of 64 x 32
    // is refused.
    if (static_cast<std::uint32_t>(w) != decode.size.width ||
        static_cast<std::uint32_t>(h) != decode.size.height) {
        log_.error("downloaded picture does not decode: " + decode.key + " (decoded at " + std::to_string(w) +
                   " x " + std::to_string(h) + ", not its header's size)");
        gr_release(textureId);
        return false;
    }
    // The key pictureFromBytes() uses, so its next call for this picture is a hit and decodes
    // nothing.
    store("b:" + decode.key, textureId);
    return true;
}

const Texture* BrowserRenderer::text(const std::string& utf8, const TextStyle& style, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    std::string key = textKey(utf8, style, w, h);
    if (const Texture* hit = cached(key)) return hit;
    // Lines measured before the fonts are there could break in the wrong places, and the cache
    // would keep them.
    if (!gr_text_ready(utf8.c_str(), style.family.c_str(), style.language.c_str())) return nullptr;
    // Fitted and broken into lines as natively; the page draws the lines as they are given.
    PageLines fitted =
        fitText(style, [&](int sizePx, bool wrap) { return pageLinesAt(utf8, style, sizePx, wrap, w, h); });
    float info[3] = {0, 0, 0};
    const auto sizePx = static_cast<float>(fitted.sizePx);
    // Wrapping and best fit are passed as 0, with the minimum size equal to the size: both were
    // settled above, and the page must not decide them again.
    int id = gr_text(fitted.text.c_str(), style.family.c_str(), style.language.c_str(), sizePx,
                     static_cast<int>(style.hAlign), static_cast<int>(style.vAlign), 0, style.lineSpacing, 0,
                     sizePx, w, h, info);
    if (id <= 0) return nullptr;  // its fonts are loading
    return store(key, id);
}

void BrowserRenderer::drawQuad(const Texture& texture, const Vec2 corners[4], Color color) {
    ++stats_.quads;
    // Corner 2 is not sent: corner 0 and its two neighbours fix the quad as a parallelogram.
    gr_draw(idOf(texture), corners[0].x, corners[0].y, corners[1].x, corners[1].y, corners[3].x, corners[3].y,
            color.r, color.g, color.b, color.a);
}

bool BrowserRenderer::screenshot(const std::string& /*path*/) {
    // The page takes screenshots itself (the browser's own tools); there is no file system.
    return false;
}

// Clips the region to the output first: x = -10 with w = 50 leaves 0 to 40. The PNG is still asked
// for at width x height, however much was cut off. An empty string means nothing was left or the
// encoding failed.
std::string BrowserRenderer::capturePng(const RectI& region, int width, int height, int bitsPerChannel) {
    const Vec2 size = outputSize();
    const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
    const int x1 = std::min(region.x + region.w, static_cast<int>(size.x));
    const int y1 = std::min(region.y + region.h, static_cast<int>(size.y));
    if (x1 <= x0 || y1 <= y0 || width <= 0 || height <= 0) return {};
    int length = 0;
    unsigned char* bytes =
        gr_capture_png(x0, y0, x1 - x0, y1 - y0, width, height, std::clamp(bitsPerChannel, 1, 8), &length);
    if (!bytes) {
        log_.error("cannot encode the captured frame: the page refused it");
        return {};
    }
    std::string png(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    // The bytes were copied into `png` above, so the page's buffer can go.
    std::free(bytes);
    return png;
}

Color BrowserRenderer::readPixel(int x, int y) {
    // Starts as transparent black, the answer if the page writes nothing.
    unsigned char rgba[4] = {0, 0, 0, 0};
    gr_read_pixel(x, y, rgba);
    return Color::from8(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace eng

// The page calls this by name: extern "C" keeps the name unmangled, and EMSCRIPTEN_KEEPALIVE keeps
// the linker from dropping a function no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_picture_decoded(int ticket, int textureId) {
    eng::BrowserRenderer::pictureDecoded(ticket, textureId);
}
