#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/audio/HeadlessAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/automation/Harness.h"
#include "engine/automation/ScriptLines.h"
#include "engine/core/Log.h"
#include "engine/core/StopRequest.h"
#include "engine/net/CurlHttp.h"
#include "engine/net/HeadlessHttp.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/DataFolderLock.h"
#include "engine/runtime/DesktopKeys.h"
#include "engine/runtime/FramePacer.h"
#include "engine/store/SaveJournal.h"

namespace eng {

namespace {

constexpr const char* kStoreFile = "ghostroom.db";

// SDL allocates the path, so it is copied before being freed. When SDL has none, the folder is
// "data" under the working directory; SDL_free accepts the null.
std::string defaultDataDir() {
    char* pref = SDL_GetPrefPath("ghostroom", "ghostroom");
    std::string dir = pref ? pref : "./data";
    SDL_free(pref);
    return dir;
}

std::unique_ptr<KeyValueStore> openStore(const std::string& dataDir, Log& log) {
    std::error_code ec;
    // The error code overload keeps a failure from throwing; the store is opened either way.
    std::filesystem::create_directories(dataDir, ec);
    return KeyValueStore::open((std::filesystem::path(dataDir) / kStoreFile).string(), log);
}

/// Tells the player that another game uses the data folder: on standard error, and in a
/// message box when the game would have had a window.
void refuseSecondGame(const RunOptions& opt, const std::string& title) {
    const std::string message = folderInUseMessage(opt.dataDir);
    std::fprintf(stderr, "ghostroom: %s\n", message.c_str());
    if (!opt.headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

/// A portrait window that fits the desktop, in the shape of the requested screen.
SDL_Window* openWindow(const std::string& title, int w, int h) {
    SDL_DisplayMode mode{};
    int maxH = 900;
    // 85 percent of the desktop's height leaves room for bars and the title; 900 stands in when
    // the desktop size is unknown.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) maxH = mode.h * 85 / 100;
    if (h > maxH) {
        // The width is scaled before h is replaced, as it needs the old height. On a desktop 1080
        // high maxH is 918, so 540x960 becomes 516x918.
        w = w * maxH / h;
        h = maxH;
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Window coordinates to drawable pixels (they differ on high-density screens).
Vec2 toPixels(SDL_Window* window, int x, int y) {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    SDL_Renderer* r = SDL_GetRenderer(window);
    // The renderer's own output size, where there is a renderer, replaces the drawable size. With
    // a window 540 wide and an output 1080 wide, x = 100 becomes 200.
    if (r) SDL_GetRendererOutputSize(r, &dw, &dh);
    return {static_cast<float>(x) * static_cast<float>(dw) / static_cast<float>(std::max(1, ww)),
            static_cast<float>(y) * static_cast<float>(dh) / static_cast<float>(std::max(1, wh))};
}

void toggleFullScreen(SDL_Window* window) {
    // SDL's desktop full-screen flag contains the plain full-screen bit, so the test holds for
    // either kind.
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

/// Backspace, Enter and the paste key for a field that takes text; true when the key was one.
bool handleTypingKey(TextEntry& entry, const SDL_KeyboardEvent& key) {
    if (!entry.active()) return false;
    const SDL_Keycode code = key.keysym.sym;
    const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (code == SDLK_BACKSPACE) {
        entry.erase();
    } else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && !(key.keysym.mod & KMOD_ALT)) {
        if (!key.repeat) entry.submit();
    } else if (code == SDLK_v && command) {
        if (!key.repeat) entry.pasteKey();
    } else {
        return false;
    }
    return true;
}

void handleKey(Engine& engine, SDL_Window* window, const SDL_KeyboardEvent& key) {
    if (handleTypingKey(engine.textEntry(), key)) return;
    if (key.repeat) return;
    SDL_Keycode code = key.keysym.sym;
    bool altEnter = (code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
    if (code == SDLK_F11 || altEnter) toggleFullScreen(window);
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) pressCloseOfTopBoard(engine.scene());
}

/// The window's icon: the game's own picture, rasterised by SDL_image.
void setWindowIcon(SDL_Window* window, const std::string& assetDir) {
    SDL_Surface* icon = IMG_Load((assetDir + "/pictures/app/icon.svg").c_str());
    // A picture that cannot be loaded just leaves the window with its default icon.
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

/// Keeps the window's size for the next start, unless it is full screen.
void rememberWindowSize(SDL_Window* window, const std::string& dataDir, Log& log) {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    saveWindowSize(dataDir, {w, h}, log);
}

/// Feeds one window event to the engine; false when the window was closed. Sets `exposed`
/// when the window's picture was lost or resized and must be drawn again.
bool handleEvent(Engine& engine, SDL_Window* window, const SDL_Event& e, bool& exposed) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            handleKey(engine, window, e.key);
            break;
        case SDL_TEXTINPUT:
            engine.textEntry().type(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            exposed = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            engine.input().handle({e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                   toPixels(window, e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            engine.input().handle({PointerPhase::Move, toPixels(window, e.motion.x, e.motion.y)});
            break;
        default:
            break;
    }
    return true;
}

/// Takes `first` (when given), then every queued event; false when the window was closed.
bool takeEvents(Engine& engine, SDL_Window* window, const SDL_Event* first, bool& exposed) {
    if (first && !handleEvent(engine, window, *first, exposed)) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!handleEvent(engine, window, e, exposed)) return false;
    return true;
}

/// The shortest time between two drawn frames: nothing when presenting waits for the display
/// itself, else the display's refresh (a renderer without vsync would draw as fast as it can;
/// the software renderer says it waits when asked to, but does not).
int frameIntervalMs(SDL_Window* window) {
    if (!window) return 0;
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return 0;
    SDL_DisplayMode mode{};
    const int hz =
        SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    return 1000 / hz;
}

/// Feeds window events to the engine; false when the window was closed.
bool pumpEvents(Engine& engine, SDL_Window* window) {
    bool exposed = false;
    return takeEvents(engine, window, nullptr, exposed);
}

void recordStopSignal(int signal) {
    requestStop(signal);
}

/// SIGTERM and SIGINT end the run through the stop request; reads they interrupt are not
/// restarted, so a wait for input sees it at once.
void stopOnTermination() {
    struct sigaction action {};
    action.sa_handler = recordStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

/// The conventional exit code of a run ended by a signal: 128 + its number.
int exitCodeForStop(int signal) {
    return 128 + signal;
}

/// Opens a script for FILE, or "-" for standard input. A script must be a file or a pipe:
/// a folder or a device would answer nothing, or read without end.
bool openScript(const std::string& path, int& fd, std::string& error) {
    if (path == "-") {
        fd = STDIN_FILENO;
        return true;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = "cannot read the script " + path + ": no such file";
        return false;
    }
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        error = "cannot read the script " + path + ": not a file";
        return false;
    }
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool waitForEvent(SDL_Event& e, int waitMs) {
    // SDL's wait does not end for a signal: it waits in slices, and a stop request ends it
    // within one.
    constexpr int kStopCheckMs = 100;
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        const Uint64 waited = SDL_GetTicks64() - start;
        if (waitMs != kWaitForInput && waited >= static_cast<Uint64>(waitMs)) return false;
        const int left = waitMs == kWaitForInput ? kStopCheckMs : waitMs - static_cast<int>(waited);
        if (SDL_WaitEventTimeout(&e, std::min(left, kStopCheckMs))) return true;
        if (stopSignal() != 0) return false;
    }
}

Settings loadSettings(const std::string& assetDir, const std::string& file, Log& log) {
    Settings settings;
    std::string defaults = assetDir + "/settings.json";
    // Merged first so that the keys of `file` win. The defaults may be absent without a word,
    // while a named file is always handed to mergeFile.
    if (std::filesystem::exists(defaults)) settings.mergeFile(defaults, log);
    if (!file.empty()) settings.mergeFile(file, log);
    return settings;
}

std::string defaultAssetDir() {
    char* base = SDL_GetBasePath();
    // SDL's base path ends with a separator, so the folder name is appended directly.
    std::string dir = base ? std::string(base) + "assets" : "assets";
    SDL_free(base);
    return std::filesystem::exists(dir) ? dir : "assets";
}

bool initSdl(bool headless, Log& log) {
#ifdef __GLIBC__
    // Pictures are large, short-lived buffers, some made on helper threads. With glibc's
    // sliding threshold they end up inside the heap after the first frees and their memory
    // is never handed back; a fixed threshold keeps every picture in its own mapping.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // The game ends itself on SIGTERM and SIGINT (see runGame); SDL's handlers would only queue
    // a quit event, which a headless script run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.error(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) log.error(std::string("no audio: ") + SDL_GetError());
    return true;
}

Backends makeHeadlessBackends(int width, int height, const std::string& assetDir, const std::string& dataDir,
                              Log& log, const Settings& settings) {
    Backends b;
    b.renderer = SdlRenderer::headless(width, height, Assets(assetDir), log);
    b.audio = std::make_unique<HeadlessAudio>(assetDir, log);
    auto http = std::make_unique<HeadlessHttp>(&log);
    if (std::string fixtures = settings.string("httpFixtures"); !fixtures.empty()) http->loadFile(fixtures);
    b.http = std::move(http);
    b.store = openStore(dataDir, log);
    b.urls = std::make_unique<RecordingUrlOpener>();
    b.haptics = std::make_unique<RecordingHaptics>();
    b.textEntry = std::make_unique<RecordingTextEntry>();
    b.storageKeeping = std::make_unique<RecordingStoragePersistence>();
    b.device.reachable = settings.flag("reachable", false);
    b.device.platform = "Headless";
    b.device.handheld = settings.flag("handheld", false);
    return b;
}

int runGame(int argc, const char* const* argv, const GameHooks& hooks) {
    std::string error;
    auto parsed = parseCommandLine(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "ghostroom: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    RunOptions opt = *parsed;
    if (opt.help) {
        std::printf("%s%s", usageText(), helpText());
        return 0;
    }
    stopOnTermination();
    int scriptFd = -1;
    if (!opt.script.empty() && !openScript(opt.script, scriptFd, error)) {
        std::fprintf(stderr, "ghostroom: %s\n", escapeForLog(error).c_str());
        return 2;
    }
    Log log;
    if (!initSdl(opt.headless, log)) return 1;
    if (opt.assetDir.empty()) opt.assetDir = defaultAssetDir();
    if (opt.dataDir.empty()) opt.dataDir = defaultDataDir();
    int w = opt.screenWidth ? opt.screenWidth : 1080;
    int h = opt.screenHeight ? opt.screenHeight : 1920;
    // Bad arguments end the run before it takes the data folder.
    Settings settings = loadSettings(opt.assetDir, "", log);
    if (!opt.settingsFile.empty() && !settings.mergeFile(opt.settingsFile, error)) {
        std::fprintf(stderr, "ghostroom: %s\n", error.c_str());
        SDL_Quit();
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(opt.dataDir, ec);
    // Held until the process ends: one data folder is one game.
    DataFolderLock folderLock = DataFolderLock::acquire(opt.dataDir, log);
    if (folderLock.outcome() == DataFolderLock::Outcome::InUse) {
        refuseSecondGame(opt, hooks.title);
        SDL_Quit();
        return kExitDataFolderInUse;
    }
    if (folderLock.outcome() == DataFolderLock::Outcome::Unavailable)
        log.error("data folder: " + folderLock.reason() + "; going on without its lock");

    SDL_Window* window = nullptr;
    Backends backends;
    if (opt.headless) {
        backends = makeHeadlessBackends(w, h, opt.assetDir, opt.dataDir, log, settings);
    } else {
        WindowSize size{opt.screenWidth ? w : 540, opt.screenHeight ? h : 960};
        if (!opt.screenWidth)
            if (auto saved = loadWindowSize(opt.dataDir)) size = *saved;
        window = openWindow(hooks.title, size.width, size.height);
        if (!window) {
            log.error(std::string("cannot open a window: ") + SDL_GetError());
            return 1;
        }
        setWindowIcon(window, opt.assetDir);
        backends.renderer = SdlRenderer::forWindow(window, Assets(opt.assetDir), log);
        backends.audio = std::make_unique<SdlMixerAudio>(opt.assetDir, log);
        backends.http = std::make_unique<CurlHttp>(hooks.version, HttpLimits{}, &log);
        backends.store = openStore(opt.dataDir, log);
        backends.urls = std::make_unique<SystemUrlOpener>();
        backends.haptics = makeDeviceHaptics();
        backends.textEntry = std::make_unique<SystemTextEntry>();
        backends.storageKeeping = std::make_unique<DiskStoragePersistence>();
        backends.device.reachable = true;
        backends.device.platform = SDL_GetPlatform();
        backends.device.handheld = isHandheldPlatform(backends.device.platform);
    }
    if (!backends.renderer) return 1;
    if (!opt.saveJournal.empty()) backends.store->watchWrites(journalWrites(opt.saveJournal, log));
    backends.device.systemLanguage = opt.deviceLanguage.empty() ? detectSystemLanguage() : opt.deviceLanguage;
    backends.device.devEnvironment = opt.devEnvironment;
    backends.device.region = !opt.deviceRegion.empty() ? opt.deviceRegion
                             : opt.headless            ? ""
                                                       : detectSystemRegion();

    int code = 0;
    {
        Engine engine({opt.assetDir, opt.debug, opt.seed}, std::move(backends), log, std::move(settings));
        // A script reads the sounds of the game's start too.
        if (!opt.script.empty()) engine.keepSoundLog(true);
        if (hooks.install) hooks.install(engine);
        if (!engine.templates().loadScene(opt.scene.empty() ? hooks.scene : opt.scene)) {
            // The errors above say what; a game with broken scene data is not played.
            log.error("the scene did not load; the game does not start");
            return 1;
        }
        engine.startUp();
        auto present = [&engine, window] {
            if (window) pumpEvents(engine, window);
            engine.render();
            engine.renderer().endFrame();
        };
        if (!opt.script.empty()) {
            bool draws = window || opt.drawFrames;
            Harness harness(engine, opt.fixedDt, draws ? std::function<void()>(present) : nullptr);
            if (hooks.extendHarness) hooks.extendHarness(engine, harness);
            FdScriptLines lines(scriptFd);
            code = harness.run(lines, std::cout, opt.keepGoing);
            if (scriptFd != STDIN_FILENO) ::close(scriptFd);
            if (harness.quitRequested()) {
                // As if killed: nothing more is saved or torn down.
                std::fflush(stdout);
                std::_Exit(code);
            }
        } else {
            Uint64 last = SDL_GetPerformanceCounter();
            bool exposed = true;
            std::uint64_t shown = 0;
            PaceDecision decision;
            const int frameMs = frameIntervalMs(window);
            while (stopSignal() == 0) {
                SDL_Event woke;
                const bool event = decision.waitMs != 0 && waitForEvent(woke, decision.waitMs);
                Uint64 now = SDL_GetPerformanceCounter();
                float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
                last = now;
                // The time slept through passes first; then what woke the loop happens.
                const float madeUp = makeUpSleep(engine, dt, decision);
                if (!takeEvents(engine, window, event ? &woke : nullptr, exposed)) break;
                engine.frame(frameStep(dt - madeUp));
                std::uint64_t signature = engine.display().pictureSignature(engine.renderer());
                decision = paceFrame(engine, signature != shown, exposed);
                if (decision.draw) {
                    engine.reportRealFrameTime(dt);
                    engine.display().renderRecorded(engine.renderer());
                    engine.renderer().endFrame();
                    shown = signature;
                    exposed = false;
                }
                // The walls beside the one shown are rasterised a few pictures a frame after it.
                const bool warming =
                    engine.display().warmUpPending() && engine.display().warmUp(engine.renderer());
                if (decision.draw || warming) {
                    const auto spentMs = static_cast<int>((SDL_GetPerformanceCounter() - now) * 1000 /
                                                          SDL_GetPerformanceFrequency());
                    decision.waitMs = std::max(0, frameMs - spentMs);
                }
                if (!window) SDL_Delay(16);
            }
        }
    }
    if (window) {
        rememberWindowSize(window, opt.dataDir, log);
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return stopSignal() != 0 ? exitCodeForStop(stopSignal()) : code;
}

}  // namespace eng
