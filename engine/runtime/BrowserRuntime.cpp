// Starting the game in the browser: the page's address gives the options (the command line's
// names, "?device-language=Japanese&debug"), the browser backends serve the engine, and the
// page's animation frames run the main loop, and while nothing moves the loop leaves them and
// sleeps as the native one does: until input, a finished load, a change of the page's size or
// the game's next wake. With "?script=-" the page is driven by the automation harness
// (ghostroom_command) and frames advance only when a command runs them; with "?script=live" the
// page's own frames run the game as for a player, and commands only look at it (measuring runs,
// which touch the page as a player does).
// One data folder is one game here too: the game starts once its tab holds the folder's lock,
// and a second tab on the same folder tells the player the game is open elsewhere.
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/audio/BrowserAudio.h"
#include "engine/automation/Harness.h"
#include "engine/net/BrowserHttp.h"
#include "engine/render/BrowserRenderer.h"
#include "engine/runtime/DesktopKeys.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Runtime.h"

extern "C" void page_lock_data_folder(const char* name);
extern "C" int page_is_handheld();

namespace eng {

namespace {

constexpr const char* kAssetDir = "/assets";
constexpr const char* kDataDir = "/data";
constexpr const char* kStoreFile = "ghostroom.db";
// A frame's time for rasterising new pictures before it leaves the rest to the next frames.
constexpr float kRasterBudgetMs = 40;

/// Everything the page keeps alive after main() returns.
struct WebGame {
    Log log;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Harness> harness;
    std::unique_ptr<Harness> observer;  // "?script=live": answers commands, runs no frames
    BrowserRenderer* renderer = nullptr;
    double lastTime = 0;
    bool exposed = true;
    std::uint64_t shown = 0;
    PaceDecision lastPace;
    bool sleeping = false;
    long sleepTimer = 0;  // the timeout that ends the loop's sleep; 0 when none does
    std::uint64_t framesRun = 0;
    std::uint64_t framesDrawn = 0;
    std::string answer;  // the last harness answer, alive until the next command
};

WebGame* game = nullptr;

/// What the start waits with until the tab holds the data folder's lock.
struct PendingStart {
    RunOptions options;
    GameHooks hooks;
};
PendingStart* pendingStart = nullptr;

std::map<std::string, double> clipLengths(const Assets& assets) {
    std::map<std::string, double> lengths;
    std::string text;
    if (!assets.readText("web-files.json", text)) return lengths;
    nlohmann::json files = nlohmann::json::parse(text, nullptr, false);
    if (files.is_discarded()) return lengths;
    const nlohmann::json sounds = files.value("sounds", nlohmann::json::object());
    for (const auto& [name, seconds] : sounds.items())
        if (seconds.is_number()) lengths[name] = seconds.get<double>();
    return lengths;
}

/// A touch or mouse position on the canvas in output pixels.
Vec2 toPixels(double cssX, double cssY) {
    double cssW = 1, cssH = 1;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    Vec2 out = game->renderer->outputSize();
    return {static_cast<float>(cssX * out.x / std::max(1.0, cssW)),
            static_cast<float>(cssY * out.y / std::max(1.0, cssH))};
}

/// Back to animation frames after a sleep; nothing when the loop runs. The time slept through
/// passes first, so what woke the loop (a touch, a due timer, a load) happens in the next frame.
void wake() {
    if (!game || !game->sleeping) return;
    if (game->sleepTimer != 0) emscripten_clear_timeout(game->sleepTimer);
    game->sleepTimer = 0;
    game->sleeping = false;
    const double now = emscripten_get_now() / 1000.0;
    game->lastTime += makeUpSleep(*game->engine, static_cast<float>(now - game->lastTime), game->lastPace);
    game->lastPace = {};
    emscripten_resume_main_loop();
}

/// Leaves animation frames for `ms` (kWaitForInput: until something wakes the loop).
void sleepFor(int ms) {
    emscripten_pause_main_loop();
    game->sleeping = true;
    if (ms == kWaitForInput) return;
    game->sleepTimer = emscripten_set_timeout([](void*) { wake(); }, ms, nullptr);
}

void pointer(PointerPhase phase, Vec2 pixel, int finger) {
    wake();
    game->engine->input().handle({phase, pixel, finger});
    game->exposed = true;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        Vec2 at = toPixels(t.targetX, t.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                pointer(PointerPhase::Down, at, t.identifier);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                pointer(PointerPhase::Move, at, t.identifier);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                pointer(PointerPhase::Up, at, t.identifier);
                break;
            default:  // cancelled: let go far away, so nothing counts as tapped
                pointer(PointerPhase::Up, {-1e6f, -1e6f}, t.identifier);
                break;
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made from touches
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    Vec2 at = toPixels(e->targetX, e->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        pointer(PointerPhase::Down, at, 0);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
        pointer(PointerPhase::Up, at, 0);
    else if (e->buttons & 1)
        pointer(PointerPhase::Move, at, 0);
    return EM_TRUE;
}

/// The page changed size or turned: the next frame fits the canvas to it.
EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    wake();
    return EM_FALSE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    if (e->repeat || std::string(e->key) != "Escape") return EM_FALSE;
    wake();
    pressCloseOfTopBoard(game->engine->scene());
    game->exposed = true;
    return EM_TRUE;
}

void listen() {
    emscripten_set_touchstart_callback("#canvas", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback("#canvas", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback("#canvas", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback("#canvas", nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback("#canvas", nullptr, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
}

void draw(bool recorded = false) {
    ++game->framesDrawn;
    Engine& engine = *game->engine;
    if (recorded)
        engine.display().renderRecorded(engine.renderer());
    else
        engine.render();
    engine.renderer().endFrame();
}

/// One animation frame: the game runs and draws only when something shows or moves, as the
/// native loop does; in automation the harness runs the game and this only shows it.
void animationFrame() {
    ++game->framesRun;
    Engine& engine = *game->engine;
    bool redraw = game->renderer->takeRedraw();
    if (game->harness) {
        if (redraw || game->exposed) draw();
        game->exposed = false;
        return;
    }
    double now = emscripten_get_now() / 1000.0;
    float dt = static_cast<float>(now - game->lastTime);
    game->lastTime = now;
    engine.frame(frameStep(dt));
    std::uint64_t signature = engine.display().pictureSignature(engine.renderer());
    PaceDecision decision = paceFrame(engine, signature != game->shown, game->exposed || redraw);
    game->lastPace = decision;
    if (decision.draw) {
        engine.reportRealFrameTime(dt);
        draw(true);
        game->shown = signature;
        game->exposed = false;
    }
    // The walls beside the one shown are rasterised a few pictures a frame after it, so the
    // room's first frame does not wait for all five and a turn finds them ready.
    if (engine.display().warmUpPending() && engine.display().warmUp(engine.renderer())) return;
    if (!decision.draw && (decision.waitMs == kWaitForInput || decision.waitMs > kTweenWaitMs))
        sleepFor(decision.waitMs);
}

Backends browserBackends(WebGame& web, const std::string& dataDir) {
    Assets assets(kAssetDir);
    Backends b;
    auto renderer = std::make_unique<BrowserRenderer>(assets, web.log);
    web.renderer = renderer.get();
    b.renderer = std::move(renderer);
    b.audio = std::make_unique<BrowserAudio>(kAssetDir, clipLengths(assets), web.log);
    b.http = std::make_unique<BrowserHttp>(HttpLimits{}, &web.log);
    b.store = KeyValueStore::open(dataDir + "/" + kStoreFile, web.log);
    b.urls = std::make_unique<SystemUrlOpener>();
    b.haptics = makeDeviceHaptics();
    b.textEntry = std::make_unique<SystemTextEntry>();
    b.storageKeeping = std::make_unique<BrowserStoragePersistence>();
    b.device.reachable = true;
    b.device.platform = "Web";
    b.device.handheld = page_is_handheld() != 0;
    return b;
}

}  // namespace

std::string defaultAssetDir() {
    return kAssetDir;
}

Settings loadSettings(const std::string& assetDir, const std::string& /*file*/, Log& log) {
    // A page cannot name a settings file: its address is the player's to change.
    Settings settings;
    settings.mergeFile(assetDir + "/settings.json", log);
    return settings;
}

namespace {

// The data folder names the store's entry in the page's storage; it is never a path.
std::string dataDirOf(const RunOptions& opt) {
    return opt.dataDir.empty() ? kDataDir : std::string(kDataDir) + "/" + opt.dataDir;
}

void startGame(const RunOptions& opt, const GameHooks& hooks) {
    game = new WebGame();
    Settings settings = loadSettings(kAssetDir, "", game->log);
    Backends backends = browserBackends(*game, dataDirOf(opt));
    backends.device.systemLanguage = opt.deviceLanguage.empty() ? detectSystemLanguage() : opt.deviceLanguage;
    backends.device.devEnvironment = opt.devEnvironment;
    backends.device.region = opt.deviceRegion.empty() ? detectSystemRegion() : opt.deviceRegion;

    game->engine = std::make_unique<Engine>(EngineConfig{kAssetDir, opt.debug, opt.seed}, std::move(backends),
                                            game->log, std::move(settings));
    Engine& engine = *game->engine;
    // A script reads the sounds of the game's start too.
    if (opt.script == "-") engine.keepSoundLog(true);
    if (hooks.install) hooks.install(engine);
    if (!engine.templates().loadScene(opt.scene.empty() ? hooks.scene : opt.scene)) {
        // The errors above say what; a game with broken scene data is not played.
        game->log.error("the scene did not load; the game does not start");
        return;
    }
    engine.startUp();
    if (opt.script == "-") {
        game->harness = std::make_unique<Harness>(engine, opt.fixedDt);
        if (hooks.extendHarness) hooks.extendHarness(engine, *game->harness);
    } else if (opt.script == "live") {
        game->observer = std::make_unique<Harness>(engine, opt.fixedDt);
        if (hooks.extendHarness) hooks.extendHarness(engine, *game->observer);
    }
    listen();
    // A free-running page keeps its frames short by spreading the rasterising of a screen's
    // new pictures over several frames; a script's stepped frames are each drawn whole.
    if (!game->harness) game->renderer->setRasterBudget(kRasterBudgetMs);
    game->lastTime = emscripten_get_now() / 1000.0;
    emscripten_set_main_loop(animationFrame, 0, false);
    EM_ASM({
        if (Module.onGameStarted) Module.onGameStarted();
    });
}

}  // namespace

int runGame(int argc, const char* const* argv, const GameHooks& hooks) {
    std::string error;
    auto parsed = parseCommandLine(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "[error] ghostroom: %s\n", error.c_str());
        return 2;
    }
    const RunOptions& opt = *parsed;
    pendingStart = new PendingStart{opt, hooks};
    // Calls ghostroom_start once the lock is held, at once or after main() has returned.
    page_lock_data_folder(("ghostroom:" + dataDirOf(opt)).c_str());
    return 0;
}

}  // namespace eng

/// Starts the game; the page calls it when this tab holds the data folder's lock.
extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_start() {
    using eng::pendingStart;
    if (!pendingStart || eng::game) return;
    std::unique_ptr<eng::PendingStart> start(std::exchange(pendingStart, nullptr));
    eng::startGame(start->options, start->hooks);
}

/// A load the page finished (a picture, a font, a download): the loop runs again if it sleeps.
extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_wake() {
    eng::wake();
}

/// How many times the main loop has run, for the page's tests: while nothing moves it sleeps.
extern "C" EMSCRIPTEN_KEEPALIVE double ghostroom_frames_run() {
    return eng::game ? static_cast<double>(eng::game->framesRun) : 0;
}

/// How many frames the loop has drawn, for the page's measuring scripts.
extern "C" EMSCRIPTEN_KEEPALIVE double ghostroom_frames_drawn() {
    return eng::game ? static_cast<double>(eng::game->framesDrawn) : 0;
}

/// Runs one harness command and answers its JSON line; the answer stays valid until the next
/// call. Without "?script=-" or "?script=live" in the address the page takes no commands.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ghostroom_command(const char* line) {
    using eng::game;
    if (game && game->observer) {
        // Only the page's frames run the game here: a command that runs frames would step it
        // twice, so the caller sends only those that look (state, rect, tags, store-set, send).
        game->answer = game->observer->execute(line ? line : "").dump();
        return game->answer.c_str();
    }
    if (!game || !game->harness) return R"({"error": "the page was not opened for automation"})";
    // Answers the network gave since the last command reach the game first, as if they had
    // arrived in the frame before: the page's network keeps real time, a script game time.
    game->engine->http().poll();
    nlohmann::json answer = game->harness->execute(line ? line : "");
    game->answer = answer.is_null() ? "null" : answer.dump();
    game->exposed = true;
    if (game->harness->quitRequested()) emscripten_cancel_main_loop();
    return game->answer.c_str();
}
