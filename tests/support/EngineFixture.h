// A whole engine on headless backends in a fresh data folder, for tests.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Engine.h"

namespace testing_support {

/// A unique empty folder, removed with the object.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("ghostroom-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

struct EngineOptions {
    int width = 1080;
    int height = 1920;
    std::string assetDir = GHOSTROOM_ASSET_DIR;
    std::string dataDir;  // a fresh temp folder when empty
    bool echoLog = false;
};

/// Owns SDL for the test, the log, the engine and its data folder.
class TestEngine {
public:
    explicit TestEngine(EngineOptions options = {}) {
        log.setEcho(options.echoLog);
        static bool sdl = eng::initSdl(true, log);
        (void)sdl;
        std::string data = options.dataDir.empty() ? dir.str() : options.dataDir;
        eng::Settings settings = eng::loadSettings(options.assetDir, "", log);
        auto backends =
            eng::makeHeadlessBackends(options.width, options.height, options.assetDir, data, log, settings);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{options.assetDir, false, 1},
                                               std::move(backends), log, settings);
        engine->keepSoundLog(true);
    }

    eng::Engine& operator*() { return *engine; }
    eng::Engine* operator->() { return engine.get(); }
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }

    TempDir dir;
    eng::Log log;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace testing_support
