// The whole game in this process on headless backends, driven by harness commands, for the
// benchmarks.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/automation/Harness.h"
#include "engine/render/ForwardingRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Engine.h"
#include "game/GameComponents.h"
#include "game/GameHarness.h"

namespace bench {

/// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ghostroom-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

class BenchGame {
public:
    BenchGame(int width, int height) {
        static bool sdl = eng::initSdl(true, log);
        (void)sdl;
        eng::Settings settings = eng::loadSettings(GHOSTROOM_ASSET_DIR, "", log);
        auto backends =
            eng::makeHeadlessBackends(width, height, GHOSTROOM_ASSET_DIR, dir.str(), log, settings);
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{GHOSTROOM_ASSET_DIR, false, 1},
                                               std::move(backends), log, settings);
        game::installGame(*engine);
        engine->templates().loadScene("main");
        engine->startUp();
        harness = std::make_unique<eng::Harness>(*engine, 1.f / 60.f);
        game::extendHarness(*engine, *harness);
    }
    ~BenchGame() {
        harness.reset();
        engine.reset();
    }

    /// Runs a harness command; throws when it fails.
    nlohmann::json run(const std::string& line) {
        nlohmann::json answer = harness->execute(line);
        if (answer.contains("error")) throw std::runtime_error(line + " -> " + answer["error"].dump());
        return answer;
    }
    int state(const std::string& field) { return run("state")["state"][field].get<int>(); }

    /// One frame of logic, then drawn, and the pictures beside the screen warmed up as the
    /// game's loop does.
    void drawnFrame() {
        engine->frame(1.f / 60.f);
        draw();
        if (engine->display().warmUpPending()) engine->display().warmUp(engine->renderer());
    }
    void draw() {
        engine->render();
        engine->renderer().endFrame();
    }
    eng::SdlRenderer& renderer() { return static_cast<eng::SdlRenderer&>(engine->renderer()); }
    /// One frame of logic and everything its drawing asks of the renderer (pictures from the
    /// cache, texts, the frame cleared) but the pixels of its quads, which a GPU fills.
    void frameWithoutFill() {
        engine->frame(1.f / 60.f);
        NoFill noFill(engine->renderer());
        engine->display().render(noFill);
    }

    /// From the title into the room, then turning right (drawing every frame, as a window
    /// would) until the wall at `position` is current.
    void enterRoomAt(int position) {
        run("send UIController DispGamePlay");
        for (int i = 0; i < 30; ++i) drawnFrame();
        for (int guard = 0; guard < 6 && state("panelWallNo") != position; ++guard) turnRight();
        if (state("panelWallNo") != position) throw std::runtime_error("wall position not reached");
    }
    void turnRight() {
        run("tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton");
        for (int i = 0; i < 40; ++i) drawnFrame();
    }

private:
    /// Passes everything to the real renderer but the filling of quads and rectangles.
    class NoFill final : public eng::ForwardingRenderer {
    public:
        using ForwardingRenderer::ForwardingRenderer;
        void fillRect(const eng::RectI&, eng::Color) override {}
        void preparePictures(const std::vector<eng::PictureRequest>& requests) override {
            real_.preparePictures(requests);
        }
        void drawQuad(const eng::Texture&, const eng::Vec2[4], eng::Color) override {}
    };

public:
    ScratchDir dir;
    eng::Log log;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::Harness> harness;
};

}  // namespace bench
