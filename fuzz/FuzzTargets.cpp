/*
 * Runs one input at a time through a part of the game that reads outside data, and reports what
 * happened. Each entry point feeds the bytes to real engine or game code and fills a plain
 * outcome; the matching brokenPromise() turns that outcome into the first broken rule as text, or
 * an empty string when all its rules hold. Templates, the switch and the banner run in headless
 * games that are built on first use and kept, so setAssetDir() has to come before them. Their
 * counters and scenes outlive an input, hence the before-and-after differences and the clearing
 * between inputs.
 */
#include "fuzz/FuzzTargets.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HeadlessHttp.h"
#include "engine/net/PngHeader.h"
#include "engine/render/PictureBounds.h"
#include "engine/render/Renderer.h"
#include "engine/render/SvgBands.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/store/StoreFiles.h"
#include "game/GameComponents.h"
#include "game/core/GameState.h"
#include "game/core/TransferCode.h"
#include "game/links/HalvoBannerButton.h"
#include "game/links/LinkAddresses.h"
#include "game/ui/UIController.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoreFile = "ghostroom.db";
// Written after every opening and read back, to show that a save really reached the file.
constexpr const char* kProbeKey = "Language";
constexpr int kProbeValue = 3;
constexpr const char* kInputName = "fuzz-input";

// A static inside a function is built on first use, so no other static can see it before it
// exists.
std::string& assetDir() {
    static std::string dir;
    return dir;
}

// One folder per process for the files an input needs; removed when the process ends normally.
class Scratch {
public:
    // The process id in the name keeps fuzzers running side by side out of each other's files.
    Scratch() : root_(fs::temp_directory_path() / ("ghostroom-fuzz-" + std::to_string(::getpid()))) {}
    ~Scratch() {
        // The overload taking an error code is used because an exception must not leave a
        // destructor; a folder that cannot be removed is left behind.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // Empties the folder before handing it out, so a second call with the same name destroys what
    // the first caller put there. Each use therefore needs its own name.
    fs::path fresh(const std::string& name) const {
        const fs::path dir = root_ / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

private:
    fs::path root_;
};

// The headless games call this while they are being built, so the folder is complete before they
// are. Statics are destroyed in reverse order, so the folder is removed only after the games that
// keep data in it.
Scratch& scratch() {
    static Scratch folder;
    return folder;
}

// Binary mode and an explicit length keep zero bytes and line endings exactly as the input has
// them. The stream closes on return, so the code under test can open the file straight away.
void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Nothing means the file could not be opened; an empty file gives an empty string. holds() relies
// on the difference: a missing file does not count as holding empty input.
std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool holds(const fs::path& file, std::string_view bytes) {
    const std::optional<std::string> found = readFile(file);
    return found && *found == bytes;
}

// -- the store file ---------------------------------------------------------------------------

bool endsWith(const std::string& text, std::string_view suffix) {
    // The length test comes first because the subtraction is unsigned and would wrap round for a
    // text shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The damaged file itself, not one of the SQLite companions moved along with it.
std::optional<fs::path> movedAsideFile(const fs::path& folder) {
    // Gives "ghostroom.db.broken-"; whatever follows it in the name is accepted.
    const std::string prefix = std::string(kStoreFile) + ".broken-";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        if (name.rfind(prefix, 0) != 0) continue;
        bool companion = false;
        for (const char* suffix : eng::kCompanionSuffixes) companion = companion || endsWith(name, suffix);
        if (!companion) return entry.path();
    }
    return std::nullopt;
}

// Asks the store for its committed values instead of values(), so a number merely set in memory
// does not pass as saved. A missing key, a value of another type and a different number all count
// as failure.
bool readsBackProbe(const eng::KeyValueStore& store) {
    const eng::StoredValues committed = store.readCommitted();
    auto found = committed.find(kProbeKey);
    if (found == committed.end()) return false;
    const int* value = std::get_if<int>(&found->second);
    return value && *value == kProbeValue;
}

// -- a headless game for the template, switch and banner entries -------------------------------

// Counts the downloaded pictures the game hands to the renderer for decoding.
class DecodeCountingRenderer final : public eng::Renderer {
public:
    // Wraps the real renderer and forwards every call, so the game behaves as usual while the two
    // decoding routes are counted.
    explicit DecodeCountingRenderer(std::unique_ptr<eng::Renderer> real) : real_(std::move(real)) {}

    std::size_t decodeAttempts = 0;
    std::size_t decoded = 0;

    const eng::Texture* pictureFromBytes(const std::string& key, const std::string& bytes) override {
        // Counted before the real renderer answers, so a picture that fails to decode still shows
        // that its bytes got this far.
        ++decodeAttempts;
        const eng::Texture* texture = real_->pictureFromBytes(key, bytes);
        if (texture) ++decoded;
        return texture;
    }
    void decodePictureLater(const std::string& key, std::string bytes, eng::MainThreadQueue& mainThread,
                            std::function<void(bool)> done) override {
        ++decodeAttempts;
        // The callback holds a pointer to this wrapper, which has to outlive the decoding. The
        // success is counted before done() runs, so code called from there already sees the new
        // total.
        real_->decodePictureLater(key, std::move(bytes), mainThread, [this, done = std::move(done)](bool ok) {
            if (ok) ++decoded;
            done(ok);
        });
    }

    eng::Vec2 outputSize() const override { return real_->outputSize(); }
    void beginFrame() override { real_->beginFrame(); }
    void endFrame() override { real_->endFrame(); }
    void setClip(const eng::RectI* pixels) override { real_->setClip(pixels); }
    void fillRect(const eng::RectI& pixels, eng::Color color) override { real_->fillRect(pixels, color); }
    const eng::Texture* picture(const std::string& name, int w, int h) override {
        return real_->picture(name, w, h);
    }
    eng::Vec2 pictureSize(const std::string& name) override { return real_->pictureSize(name); }
    const eng::Texture* cachedPicture(const std::string& name, int w, int h) override {
        return real_->cachedPicture(name, w, h);
    }
    void preparePictures(const std::vector<eng::PictureRequest>& requests) override {
        real_->preparePictures(requests);
    }
    const eng::Texture* text(const std::string& utf8, const eng::TextStyle& style, int w, int h) override {
        return real_->text(utf8, style, w, h);
    }
    void drawQuad(const eng::Texture& texture, const eng::Vec2 corners[4], eng::Color color) override {
        real_->drawQuad(texture, corners, color);
    }
    bool screenshot(const std::string& path) override { return real_->screenshot(path); }
    eng::Color readPixel(int x, int y) override { return real_->readPixel(x, y); }
    eng::RendererStats stats() const override { return real_->stats(); }

private:
    std::unique_ptr<eng::Renderer> real_;
};

// Counts what the game asks for: HeadlessHttp::requested() keeps only the latest URLs, too few
// to count a long run's requests.
class CountingHttp final : public eng::Http {
public:
    explicit CountingHttp(std::unique_ptr<eng::HeadlessHttp> canned) : canned_(std::move(canned)) {}

    eng::HeadlessHttp& canned() { return *canned_; }
    std::size_t asked = 0;
    std::string lastUrl;

    using Http::get;
    // Notes the request and passes it on to the canned client, which gives the answer. The count
    // only grows, so callers compare it with a value taken just before their step.
    void get(const std::string& url, eng::HttpCallback done, std::size_t maxBodyBytes) override {
        ++asked;
        lastUrl = url;
        canned_->get(url, std::move(done), maxBodyBytes);
    }
    void poll() override { canned_->poll(); }
    bool needsPolling() const override { return canned_->needsPolling(); }
    std::vector<std::string> requested() const override { return canned_->requested(); }

private:
    std::unique_ptr<eng::HeadlessHttp> canned_;
};

// The engine on headless backends with the game's components, on a device whose language
// shows the messaging banner. Kept for the whole process: building one per input would cost
// more than the input itself.
class HeadlessGame {
public:
    HeadlessGame(const std::string& assets, const std::string& name)
        : dataDir_(scratch().fresh(name + "-data")) {
        log.setEcho(false);
        // A static initialiser runs once per process, so SDL is set up by the first game built and
        // not again by later ones.
        static bool sdl = eng::initSdl(true, log);
        (void)sdl;
        eng::Settings settings = eng::loadSettings(assets, "", log);
        eng::Backends backends =
            eng::makeHeadlessBackends(1080, 1920, assets, dataDir_.string(), log, settings);
        auto counting = std::make_unique<CountingHttp>(std::make_unique<eng::HeadlessHttp>(&log));
        // The engine is about to take ownership of both wrappers, so plain pointers are kept first
        // for reading the counters. They are valid only as long as the engine lives.
        http = counting.get();
        backends.http = std::move(counting);
        auto decoding = std::make_unique<DecodeCountingRenderer>(std::move(backends.renderer));
        renderer = decoding.get();
        backends.renderer = std::move(decoding);
        backends.device.systemLanguage = "Japanese";
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{assets, false, 1}, std::move(backends), log,
                                               settings);
        game::installGame(*engine);
    }
    // The engine goes first, while the log it was given and the other members still exist.
    ~HeadlessGame() { engine.reset(); }

    // Throws on malformed JSON; the callers in these sources pass only the fixed scenes written
    // here, never fuzz input.
    eng::Object* build(const std::string& json) {
        return engine->templates().build(nlohmann::json::parse(json), nullptr, "fuzz");
    }
    void frame() { engine->frame(1.f / 60.f); }
    // Decoding happens on another thread: frames run until it has reported back.
    void untilPicturesDecoded() {
        // Each turn sleeps briefly to let the decoding thread work, then runs a frame so the
        // engine can take in the result. The loop ends only when no decoding is pending.
        while (engine->picturesDecoding() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            frame();
        }
    }
    // Everything built for earlier inputs goes, so each input starts from the same scene.
    void clearScene() {
        for (eng::Object* object : engine->scene().root().children()) engine->scene().destroy(object);
        engine->scene().flushDestroyed();
        // The game state is reset along with the objects, so a value set by one input cannot
        // change how the next one behaves.
        game::gameState(*engine) = game::GameState{};
    }

    eng::Log log;
    CountingHttp* http = nullptr;
    DecodeCountingRenderer* renderer = nullptr;
    std::unique_ptr<eng::Engine> engine;

private:
    fs::path dataDir_;
};

// -- templates and scenes ---------------------------------------------------------------------

// Links stand in for the real files; the folders the input goes into are real, so writing the
// input never touches the game's assets.
void linkEntries(const fs::path& from, const fs::path& into, const std::set<std::string>& copiedFolders) {
    // Only the named folders directly under `from` become real ones: the recursive call passes an
    // empty set, so a folder inside templates is linked as a whole. With "templates" named,
    // templates/a.json becomes a link inside a real folder, and a new file beside it stays in the
    // overlay.
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (copiedFolders.contains(name)) {
            fs::create_directories(into / name);
            linkEntries(entry.path(), into / name, {});
        } else {
            // The path is made absolute because a relative link is resolved from the folder
            // holding the link, not from the working directory.
            fs::create_symlink(fs::absolute(entry.path()), into / name);
        }
    }
}

// The game's assets with room for one more template and scene, which each input replaces, so
// nested templates of an input find the game's own.
fs::path assetsWithRoomForInput() {
    const fs::path overlay = scratch().fresh("assets");
    linkEntries(assetDir(), overlay, {"templates", "scenes"});
    return overlay;
}

// The order of the members matters: `game` is built from `assets`, and members are initialised in
// the order they are declared.
struct TemplateGame {
    fs::path assets = assetsWithRoomForInput();
    HeadlessGame game{assets.string(), "template"};
};

TemplateGame& templateGame() {
    static TemplateGame instance;
    return instance;
}

// Gives only the errors logged by this step, since the log belongs to a game that lives through
// many inputs. If the step throws, the exception passes through and no count is returned.
std::size_t errorsDuring(eng::Log& log, const std::function<void()>& step) {
    const std::size_t before = log.errorCount();
    step();
    return log.errorCount() - before;
}

// -- the switch file --------------------------------------------------------------------------

constexpr const char* kSwitchScene = R"({
  "name": "Canvas",
  "children": [
    {"name": "LineBanner", "active": false,
     "children": [{"name": "ImageJPN"}, {"name": "ImageKR"}, {"name": "ImageCH"}]},
    {"name": "GameSystem", "children": [
      {"name": "UIController", "tag": "UIController",
       "components": [{"type": "UIController", "m_LineObj": "/Canvas/LineBanner"}]}]}
  ]
})";

// The scene is built before startUp() so that the controller is in place when the game starts. It
// is not cleared between inputs, so each answer has to override the banner state left by the one
// before: a 0 after a 1 must hide it again.
struct SwitchGame {
    SwitchGame() : game(assetDir(), "switch") {
        game.build(kSwitchScene);
        game.engine->startUp();
        url = game::serverAddress(*game.engine, game::UIController::kLineSwitchPath);
    }
    HeadlessGame game;
    std::string url;
};

SwitchGame& switchGame() {
    static SwitchGame instance;
    return instance;
}

// -- the studio banner ------------------------------------------------------------------------

constexpr const char* kBannerEntry = R"({
  "name": "HalvoBannerButton", "size": [400, 120],
  "components": [{"type": "RawImage", "picture": "links/halvo_banner"}, {"type": "HalvoBannerButton"}],
  "children": [{"name": "Label"}]
})";

// Starts without a banner; every input builds its own from kBannerEntry and clears it afterwards,
// so that each one asks for the picture anew.
struct BannerGame {
    BannerGame() : game(assetDir(), "banner") {
        game.engine->startUp();
        url = game::serverAddress(*game.engine, game::HalvoBannerButton::kPicturePath);
    }
    HeadlessGame game;
    std::string url;
};

BannerGame& bannerGame() {
    static BannerGame instance;
    return instance;
}

// The yardstick for the button: its limits worked out here from the raw bytes, apart from what the
// game does with them. Sizes exactly at a limit pass, and bytes without a readable PNG header
// fail.
bool withinBannerLimits(std::string_view bytes) {
    if (bytes.size() > game::HalvoBannerButton::kMaxBytes) return false;
    const std::optional<eng::PngSize> size = eng::readPngSize(bytes);
    return size && size->width <= game::HalvoBannerButton::kMaxSide &&
           size->height <= game::HalvoBannerButton::kMaxSide;
}

// The entry starts at 400 by 120, so any other header size shows that the banner was resized.
// Comparing floats exactly works because whole numbers up to 16777216 convert without rounding.
bool sizedAsItsHeader(const eng::Object& banner, std::string_view bytes) {
    const std::optional<eng::PngSize> size = eng::readPngSize(bytes);
    const eng::Vec2 now = banner.size();
    return size && now.x == static_cast<float>(size->width) && now.y == static_cast<float>(size->height);
}

}  // namespace

// Takes effect only for games not yet built: each reads the folder once, on its first input, and
// keeps it.
void setAssetDir(std::string dir) {
    assetDir() = std::move(dir);
}

const std::string& assetDirectory() {
    return assetDir();
}

StoreOutcome openStoreFile(std::string_view bytes) {
    StoreOutcome outcome;
    const fs::path folder = scratch().fresh("store");
    const fs::path file = folder / kStoreFile;
    writeFile(file, bytes);
    // A new log for each input, so its error count needs no earlier value to subtract.
    eng::Log log;
    log.setEcho(false);
    try {
        std::unique_ptr<eng::KeyValueStore> store = eng::KeyValueStore::open(file.string(), log);
        outcome.persistent = store->isPersistent();
        outcome.loadedValues = store->values().size();
        const std::optional<fs::path> aside = movedAsideFile(folder);
        outcome.movedAside = aside.has_value();
        // Has to be checked before the save below, which may rewrite the file. If the file was
        // moved aside the copy must match the input, otherwise the original is compared.
        outcome.keptAsFound = holds(aside ? *aside : file, bytes);
        store->setInt(kProbeKey, kProbeValue);
        outcome.saved = store->save();
        outcome.savedValueReadBack = readsBackProbe(*store);
    } catch (const std::exception& error) {
        outcome.thrown = error.what();
    }
    // Read after the try block, when the store has been destroyed, so errors logged while it
    // closes count too, as do those logged before an exception.
    outcome.errorsLogged = log.errorCount();
    return outcome;
}

// The exception is tested first because it leaves the later fields unfilled. A file that opened
// normally may differ from the input, so keptAsFound matters only when the file was moved aside or
// the store stayed in memory.
std::string brokenPromise(const StoreOutcome& o) {
    if (!o.thrown.empty()) return "opening or saving the store threw: " + o.thrown;
    if (o.movedAside && !o.keptAsFound) return "the file moved aside does not hold what was found";
    if (o.movedAside && o.loadedValues != 0)
        return "a store started after moving the file aside is not empty";
    // Falling back is allowed but not silently: a file moved aside with no logged error stops
    // here, even if everything after it worked.
    if ((o.movedAside || !o.persistent) && o.errorsLogged == 0)
        return "a file that was not used logged no error";
    if (!o.persistent && !o.movedAside && !o.keptAsFound) return "a file left alone was changed";
    if (!o.persistent && o.saved) return "a store in memory claims to have saved";
    if (o.saved && !o.savedValueReadBack) return "a save that succeeded is not in the file";
    if (o.persistent && !o.saved && o.errorsLogged == 0) return "a failed save logged no error";
    return "";
}

TemplateOutcome loadTemplateText(std::string_view text) {
    TemplateOutcome outcome;
    // On the first input this builds the game. It stands outside the try block, so a failure there
    // reaches the caller as an exception and is not recorded as a fault of the input.
    TemplateGame& setup = templateGame();
    HeadlessGame& game = setup.game;
    writeFile(setup.assets / "templates" / (std::string(kInputName) + ".json"), text);
    writeFile(setup.assets / "scenes" / (std::string(kInputName) + ".json"), text);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object. Valid JSON such as [] or 3 is not one either.
    outcome.isJsonObject = nlohmann::json::parse(text, nullptr, false).is_object();
    try {
        // Clearing at the start as well as at the end covers an earlier input that threw before
        // reaching its own clearing.
        game.clearScene();
        // Every input uses the same template name, so a cached entry could answer for the previous
        // text.
        game.engine->templates().clearCache();
        outcome.templateErrors = errorsDuring(game.log, [&] {
            outcome.templateBuilt = game.engine->templates().instantiate(
                                        kInputName, &game.engine->scene().root(), nullptr) != nullptr;
        });
        outcome.sceneErrors = errorsDuring(
            game.log, [&] { outcome.sceneLoaded = game.engine->templates().loadScene(kInputName); });
        // What was built starts and runs a frame, as after the game loads its scene.
        game.engine->startUp();
        game.frame();
        game.clearScene();
    } catch (const std::exception& error) {
        outcome.thrown = error.what();
    }
    return outcome;
}

// Being refused is fine for any text, object or not, as long as an error was logged. Only text
// that is not an object must never be used.
std::string brokenPromise(const TemplateOutcome& o) {
    if (!o.thrown.empty()) return "loading threw: " + o.thrown;
    if (!o.isJsonObject && (o.templateBuilt || o.sceneLoaded))
        return "text that is not a JSON object was used";
    if (!o.templateBuilt && o.templateErrors == 0) return "a refused template logged no error";
    if (!o.sceneLoaded && o.sceneErrors == 0) return "a refused scene logged no error";
    return "";
}

SwitchOutcome answerLineSwitch(std::string_view body) {
    SwitchOutcome outcome;
    // An exact match on the whole body: "1" followed by a line break, or "01", must leave the
    // banner hidden.
    outcome.saysOne = body == "1";
    try {
        SwitchGame& setup = switchGame();
        HeadlessGame& game = setup.game;
        // The answer has to be in place before DispTitle is sent, because that message sets off
        // the request.
        game.http->canned().respond(setup.url, {true, 200, "", std::string(body)});
        const std::size_t asked = game.http->asked;
        game.engine->scene().sendToTag("UIController", "DispTitle");
        game.frame();
        // Exactly one request, and to the switch's address: with 7 asked before, the count must
        // now be 8.
        outcome.requested = game.http->asked == asked + 1 && game.http->lastUrl == setup.url;
        // A banner that is missing, or hidden through one of its parents, counts as not shown.
        const eng::Object* banner = game.engine->scene().findPath("/Canvas/LineBanner");
        outcome.bannerShown = banner && banner->activeInHierarchy();
    } catch (const std::exception& error) {
        outcome.thrown = error.what();
    }
    return outcome;
}

std::string brokenPromise(const SwitchOutcome& o) {
    if (!o.thrown.empty()) return "answering the switch file threw: " + o.thrown;
    if (!o.requested) return "the title did not ask for the switch file";
    if (o.bannerShown != o.saysOne)
        return o.saysOne ? "the switch said 1 but the banner is hidden" : "the banner shows without a 1";
    return "";
}

BannerOutcome answerBannerDownload(std::string_view bytes) {
    BannerOutcome outcome;
    outcome.withinLimits = withinBannerLimits(bytes);
    try {
        BannerGame& setup = bannerGame();
        HeadlessGame& game = setup.game;
        game.http->canned().respond(setup.url, {true, 200, "", std::string(bytes)});
        // The counters run over all inputs of the process, so the totals before this one are kept
        // to subtract.
        const std::size_t attempts = game.renderer->decodeAttempts, decoded = game.renderer->decoded;
        eng::Object* banner = game.build(kBannerEntry);
        game.frame();  // starts the banner, which asks for its picture
        game.frame();  // the answer arrives, and the picture goes to be decoded
        game.untilPicturesDecoded();
        outcome.decodeAttempts = game.renderer->decodeAttempts - attempts;
        outcome.decoded = game.renderer->decoded > decoded;
        const eng::RawImage* image = banner->get<eng::RawImage>();
        // The two flags cannot both be true, but a disabled image makes both false; that is the
        // blank banner brokenPromise() looks for.
        outcome.usesDownload = image->enabled() && image->hasBytes();
        outcome.showsScenePicture = image->enabled() && !image->hasBytes();
        outcome.sizedToPicture = sizedAsItsHeader(*banner, bytes);
        // Destroys the banner, so everything read from it or its image has to come before this.
        game.clearScene();
    } catch (const std::exception& error) {
        outcome.thrown = error.what();
    }
    return outcome;
}

// A good header on a damaged body is a normal case: within the limits, one attempt, nothing
// decoded, scene picture still showing, and no rule broken.
std::string brokenPromise(const BannerOutcome& o) {
    if (!o.thrown.empty()) return "answering the banner download threw: " + o.thrown;
    if (!o.withinLimits && o.decodeAttempts != 0) return "a picture outside the limits reached the decoder";
    if (o.withinLimits && o.decodeAttempts != 1) return "a picture within the limits was not decoded once";
    if (o.usesDownload != o.decoded) return "the banner's picture does not match what decoded";
    if (!o.usesDownload && !o.showsScenePicture) return "a refused download left the banner blank";
    if (o.usesDownload && !o.sizedToPicture) return "the banner does not take the downloaded picture's size";
    return "";
}

namespace {

// The sizes pictures are drawn at: small enough that each input costs milliseconds.
constexpr int kPictureSide = 256;
// Widths and heights are taken modulo this and then raised by one, so they run from 1 to 1024.
constexpr int kMostBandSide = 1024;

// Frees the surface on every way out, exceptions included. It must not be copied, as each copy
// would free the same surface.
struct Surface {
    SDL_Surface* pixels = nullptr;
    ~Surface() {
        if (pixels) SDL_FreeSurface(pixels);
    }
};

/// The bands' rows, in order, cover the picture's from first to last, within what was asked.
std::string bandLayoutFault(const eng::SvgBandPlan& plan, int w, int h, int maxBands) {
    // An empty plan means the picture was not cut, which is always allowed. The faults below are
    // worded to follow "the plan has ".
    if (plan.bands.empty()) return "";
    // A single band is no cut at all, so a plan has at least two. When maxBands is 1, only the
    // empty plan can pass.
    if (plan.bands.size() < 2 || static_cast<int>(plan.bands.size()) > maxBands)
        return "a count of bands not asked for";
    // One pixel over the size asked for is tolerated: for a width of 100, 101 passes and 102 is a
    // fault.
    if (plan.width <= 0 || plan.height <= 0 || plan.width > w + 1 || plan.height > h + 1)
        return "a picture size outside the one asked for";
    // The row where the next band must start. Heights 40, 40 and 20 need tops 0, 40 and 80 and end
    // at 100, which must be the plan's height; a second top of 39 would overlap and 41 would leave
    // a gap.
    int next = 0;
    for (const eng::SvgBand& band : plan.bands) {
        if (band.top != next || band.height <= 0) return "bands that leave a gap or overlap";
        next += band.height;
    }
    return next == plan.height ? "" : "bands that do not reach the last row";
}

}  // namespace

SvgPictureOutcome rasteriseSvgPicture(std::string_view text) {
    SvgPictureOutcome outcome;
    try {
        const eng::Vec2 size = eng::svgIntrinsicSize(text);
        // Zero by zero is accepted as no usable size. Otherwise both sides must be finite and
        // positive, so one zero side, a NaN or an infinity fails.
        outcome.sizeUsable = (size.x == 0 && size.y == 0) ||
                             (std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0);
        // The refusal is only recorded, and decoding is tried regardless, so brokenPromise() can
        // tell whether the decoder obeys the same bounds.
        outcome.refusal = eng::svgRasterRefusal(text, kPictureSide, kPictureSide);
        std::string why;
        Surface surface{eng::decodePicture("fuzz-input.svg", text, kPictureSide, kPictureSide, why)};
        outcome.rasterised = surface.pixels != nullptr;
        outcome.reasonGiven = !outcome.rasterised && !why.empty();
        outcome.withinAskedSize =
            surface.pixels && surface.pixels->w <= kPictureSide && surface.pixels->h <= kPictureSide;
    } catch (const std::exception& error) {
        outcome.thrown = error.what();
    }
    return outcome;
}

std::string brokenPromise(const SvgPictureOutcome& o) {
    if (!o.thrown.empty()) return "rasterising threw: " + o.thrown;
    if (!o.sizeUsable) return "the declared size is not finite and positive";
    if (!o.refusal.empty() && o.rasterised) return "a picture refused by the bounds was rasterised";
    if (!o.rasterised && !o.reasonGiven) return "a picture that did not rasterise gave no reason";
    if (o.rasterised && !o.withinAskedSize) return "the picture came out larger than asked for";
    return "";
}

// The first five bytes choose the request (two for the width, two for the height, one for the band
// limit) and the rest is the SVG. Shorter input returns an untouched outcome.
SvgBandsOutcome cutSvgIntoBands(std::string_view bytes) {
    SvgBandsOutcome outcome;
    if (bytes.size() < 5) return outcome;
    // Goes through unsigned char because plain char may be signed: a byte of 0xFF would become -1
    // and could make the sizes below negative.
    auto byte = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(bytes[i])); };
    // Bytes 4 and 55 give 4 * 256 + 55 = 1079, which leaves 55 after the modulo, so the width is
    // 56.
    const int w = 1 + (byte(0) * 256 + byte(1)) % kMostBandSide;
    const int h = 1 + (byte(2) * 256 + byte(3)) % kMostBandSide;
    const int maxBands = 1 + byte(4) % 16;
    const std::string svg(bytes.substr(5));
    try {
        const eng::SvgBandPlan plan = eng::planSvgBands(svg, w, h, maxBands);
        outcome.badLayout = bandLayoutFault(plan, w, h, maxBands);
        if (!outcome.badLayout.empty() || plan.bands.empty()) return outcome;
        // Asks about the plan's own size, which can differ from w and h, and keeps an SVG beyond
        // the bounds away from the direct rasterising below.
        if (!eng::svgRasterRefusal(svg, plan.width, plan.height).empty()) return outcome;
        outcome.rasterised = true;
        std::vector<SDL_Surface*> surfaces;
        for (const eng::SvgBand& band : plan.bands) {
            // SDL reads straight from the band's string without copying it, so the plan must stay
            // alive and unchanged until the band is loaded.
            SDL_RWops* rw = SDL_RWFromConstMem(band.svg.data(), static_cast<int>(band.svg.size()));
            surfaces.push_back(IMG_LoadSizedSVG_RW(rw, plan.width, band.height));
            // The sized SVG loader leaves its source open, so it is closed here whether loading
            // worked or not.
            SDL_RWclose(rw);
        }
        const bool all = std::find(surfaces.begin(), surfaces.end(), nullptr) == surfaces.end();
        // Stacking is tried even when a band failed to load, with the null still in the list. The
        // result is judged only if every band loaded; otherwise stackedToPlan keeps its initial
        // value.
        Surface stacked{eng::stackSvgBands(plan, surfaces)};
        if (all)
            outcome.stackedToPlan =
                stacked.pixels && stacked.pixels->w == plan.width && stacked.pixels->h == plan.height;
    } catch (const std::exception& error) {
        outcome.thrown = error.what();
    }
    return outcome;
}

std::string brokenPromise(const SvgBandsOutcome& o) {
    if (!o.thrown.empty()) return "cutting into bands threw: " + o.thrown;
    if (!o.badLayout.empty()) return "the plan has " + o.badLayout;
    if (!o.stackedToPlan) return "the rasterised bands do not stack into the planned picture";
    return "";
}

// Checks reading, writing back and the clean-up of typed text on the same bytes. The clean-up runs
// whether or not the code was accepted.
TransferCodeOutcome readTransferCode(std::string_view bytes) {
    namespace Code = game::TransferCode;
    TransferCodeOutcome outcome;
    try {
        const Code::Reading reading = Code::read(bytes);
        outcome.read = reading.verdict == Code::Verdict::Read;
        if (outcome.read) {
            // Compares the games and not the code texts, so the input need not be spelled the way
            // write() spells it.
            const Code::Reading again = Code::read(Code::write(reading.game));
            outcome.rewritesAlike = again.verdict == Code::Verdict::Read && again.game == reading.game;
        } else {
            outcome.refusedGivesNothing = reading.game == game::CarriedGame{};
        }
        const std::string kept = Code::grouped(Code::normalised(bytes));
        // Holds whether char is signed or not: bytes from 0x80 up are either negative, below 0x20,
        // or above 0x7E. An empty text passes.
        outcome.fieldKeepsAscii =
            std::all_of(kept.begin(), kept.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
    } catch (const std::exception& e) {
        outcome.thrown = e.what();
    }
    return outcome;
}

std::string brokenPromise(const TransferCodeOutcome& o) {
    if (!o.thrown.empty()) return "reading a transfer code threw: " + o.thrown;
    if (o.read && !o.rewritesAlike) return "the game read from a code does not come back from its own code";
    // Tested for accepted codes too, although only a refusal sets the field, so it has to start
    // out true.
    if (!o.refusedGivesNothing) return "a refused code gave a game";
    if (!o.fieldKeepsAscii) return "the code field kept a character that is not printable ASCII";
    return "";
}

}  // namespace fuzzing
