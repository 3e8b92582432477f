// The game's main scene on a headless engine, with the device, settings and HTTP client a test
// chooses (the real client for runs against a loopback server), for tests of whole views.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/net/CurlHttp.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/GameComponents.h"
#include "game/core/GameState.h"
#include "support/EngineFixture.h"

namespace testing_support {

struct LiveSceneOptions {
    int width = 1080;
    int height = 1920;
    std::string systemLanguage = "English";
    std::string region;
    bool devEnvironment = false;
    std::string platform = "Headless";
    nlohmann::json settings = nlohmann::json::object();
    bool realHttp = false;  // CurlHttp with short timeouts instead of the offline client
    std::string dataDir;    // a fresh folder when empty
};

class LiveScene {
public:
    explicit LiveScene(LiveSceneOptions options = {}) {
        log.setEcho(false);
        static bool sdl = eng::initSdl(true, log);
        (void)sdl;
        const std::string data = options.dataDir.empty() ? dir.str() : options.dataDir;
        eng::Settings settings = eng::loadSettings(GHOSTROOM_ASSET_DIR, "", log);
        settings.merge(options.settings);
        auto backends = eng::makeHeadlessBackends(options.width, options.height, GHOSTROOM_ASSET_DIR, data,
                                                  log, settings);
        if (options.realHttp) {
            ::setenv("no_proxy", "127.0.0.1,localhost", 1);  // loopback never goes through a proxy
            eng::HttpLimits limits;
            limits.connectTimeoutMs = 400;
            limits.totalTimeoutMs = 400;
            backends.http = std::make_unique<eng::CurlHttp>("test", limits, &log);
        }
        backends.device.systemLanguage = options.systemLanguage;
        backends.device.region = options.region;
        backends.device.devEnvironment = options.devEnvironment;
        backends.device.platform = options.platform;
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{GHOSTROOM_ASSET_DIR, false, 1},
                                               std::move(backends), log, settings);
        game::installGame(*engine);
        engine->templates().loadScene("main");
        engine->startUp();
    }
    ~LiveScene() { engine.reset(); }

    eng::Engine* operator->() { return engine.get(); }
    game::GameState& state() { return game::gameState(*engine); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(1.f / 60.f);
    }
    /// Runs frames until `done` holds, giving background requests a moment between frames;
    /// false when it never did within the bound.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->frame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    /// Runs frames until every request asked for so far has answered (the log says so) and the
    /// downloaded pictures have decoded, and a few more frames for the steps they start.
    bool settle(std::size_t answers) {
        bool ok = runUntil([&] { return answered() >= answers; });
        // Two frames a moment apart: the answers, logged just before they are handed over, reach
        // the game, which may send pictures to be decoded.
        runUntil([] { return false; }, 2);
        ok = runUntil([&] { return engine->picturesDecoding() == 0; }) && ok;
        frames(3);
        return ok;
    }
    /// Requests of the real client that have ended (one "http:" log line each).
    std::size_t answered() const {
        std::size_t n = 0;
        for (const auto& line : log.since(0))
            if (line.text.rfind("http: GET ", 0) == 0) ++n;
        return n;
    }

    eng::Object* node(const std::string& path) const { return engine->scene().findPath(path); }
    bool shown(const std::string& path) const {
        eng::Object* o = node(path);
        return o && o->activeInHierarchy();
    }
    /// Taps the centre of the object at `path` as a finger would; fails the test when the
    /// object is not shown or something else covers it.
    void tap(const std::string& path) {
        engine->display().layout();
        eng::Object* o = node(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(eng::Display::isShown(*o)) << path;
        const eng::Vec2 p = eng::Display::centreOnScreen(*o);
        eng::Graphic* hit = engine->display().raycast(p);
        ASSERT_NE(hit, nullptr) << path;
        ASSERT_TRUE(hit->object().isDescendantOf(o)) << path << " covered by " << hit->object().path();
        engine->input().handle({eng::PointerPhase::Down, p});
        frames(1);
        engine->input().handle({eng::PointerPhase::Up, p});
        frames(1);
    }
    bool logged(const std::string& text) const {
        for (const auto& line : log.since(0))
            if (line.text == text) return true;
        return false;
    }
    bool loggedStartingWith(const std::string& text) const {
        for (const auto& line : log.since(0))
            if (line.text.rfind(text, 0) == 0) return true;
        return false;
    }

    TempDir dir;
    eng::Log log;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace testing_support
