// The engine object: every service a component may use, and one frame of the main loop in
// a fixed order (network results, starts, fixed updates, input, updates, delayed steps,
// tweens, audio, then freeing what was destroyed).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoragePersistence.h"
#include "engine/platform/TextEntry.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Display.h"
#include "engine/scene/Input.h"
#include "engine/scene/Localization.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"

namespace eng {

/// Backends handed to the engine by the platform layer (native, headless, browser).
struct Backends {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Http> http;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Haptics> haptics;  // none: pulses are only recorded
    /// Keyboard and clipboard; a recording one when none is given.
    std::unique_ptr<TextEntry> textEntry;
    /// Whether the storage is kept; a recording one when none is given.
    std::unique_ptr<StoragePersistence> storageKeeping;
    DeviceInfo device;
};

struct EngineConfig {
    std::string assetDir;
    bool debug = false;
    std::uint32_t seed = 1;
};

class Engine {
public:
    static constexpr float kFixedStep = 0.02f;  // fixed-rate updates at 50 Hz
    /// How often the main loop looks for answers only a poll notices (a download on its worker
    /// thread, a picture decoding on another).
    static constexpr float kOutsidePollSeconds = 0.1f;

    Engine(EngineConfig config, Backends backends, Log& log, Settings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs the start steps of the loaded scene, before any frame (and before a script's
    /// first command, which then sees the started game).
    void startUp();
    /// Runs one frame of `dt` seconds (without drawing).
    void frame(float dt);
    /// Draws the current state into the renderer's output.
    void render();
    /// When the game next needs a frame by itself, asked after a frame: at once while answers
    /// wait to be taken, the scene's next wake (delayed steps, components' own timers), the
    /// outside poll while an answer is out that cannot wake the loop; kNoWake when nothing is
    /// due until input.
    float nextWakeIn();

    Log& log() { return log_; }
    const EngineConfig& config() const { return config_; }
    const Assets& assets() const { return assets_; }
    Settings& settings() { return settings_; }
    Random& random() { return random_; }
    ComponentRegistry& components() { return components_; }
    Scene& scene() { return *scene_; }
    TemplateLoader& templates() { return *templates_; }
    TweenManager& tweens() { return *tweens_; }
    Display& display() { return *display_; }
    Input& input() { return *input_; }
    Localization& localization() { return *localization_; }
    Pool& pool() { return *pool_; }
    Renderer& renderer() { return *backends_.renderer; }
    Audio& audio() { return *backends_.audio; }
    Http& http() { return *backends_.http; }
    KeyValueStore& store() { return *backends_.store; }
    UrlOpener& urls() { return *backends_.urls; }
    Haptics& haptics() { return *backends_.haptics; }
    TextEntry& textEntry() { return *backends_.textEntry; }
    StoragePersistence& storageKeeping() { return *backends_.storageKeeping; }
    Device& device() { return *device_; }
    /// The objects the game attached to this engine (its state, its saved game).
    Services& services() { return services_; }

    /// Work finished on other threads, handed to the main thread at the start of each frame.
    MainThreadQueue& mainThread() { return mainThread_; }

    /// Draws the current state and returns the part `region` (output pixels) of it as PNG bytes,
    /// as Renderer::capturePng makes them; empty when the renderer cannot read its frame back.
    std::string captureFrame(const RectI& region, int width, int height, int bitsPerChannel);

    /// Decodes a downloaded picture away from the main loop and keeps it in the renderer under
    /// `key`; `done` runs on the main thread in a later frame, told whether it decoded.
    void decodePicture(const std::string& key, std::string bytes, std::function<void(bool decoded)> done);
    /// Downloaded pictures whose decoding has not reported back yet.
    std::size_t picturesDecoding() const { return picturesDecoding_; }

    /// Frames run so far and the game time they covered.
    std::uint64_t frameCount() const { return frames_; }
    float time() const { return scene_->time(); }
    /// Smoothed frames per second of real frames (for the debug overlay).
    float framesPerSecond() const { return fps_; }
    void reportRealFrameTime(float seconds);

    /// Named sound requests ("PlayTapSound") made by the game since the last take, in order,
    /// the audio device's clips played and the haptic pulses asked for, kept only while
    /// `keepSoundLog(true)` (the harness and tests): a player's session keeps no list that grows
    /// with every sound.
    void keepSoundLog(bool on);
    void recordSoundRequest(std::string_view name) {
        if (keepSoundLog_) soundRequests_.emplace_back(name);
    }
    std::vector<std::string> takeSoundRequests();
    /// The source that plays the music, reported by the harness (null: no music yet).
    void setMusicSource(const AudioSource* source) { music_ = source; }
    const AudioSource* musicSource() const { return music_; }

private:
    EngineConfig config_;
    Log& log_;
    Assets assets_;
    Settings settings_;
    Random random_;
    // Before the backends: a renderer's decoding threads post here until it is gone.
    MainThreadQueue mainThread_;
    Backends backends_;
    // After the backends its services may hold, before the scene whose components use them.
    Services services_;
    ComponentRegistry components_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<TemplateLoader> templates_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<Pool> pool_;
    std::unique_ptr<Device> device_;
    std::vector<std::string> soundRequests_;
    bool keepSoundLog_ = false;
    const AudioSource* music_ = nullptr;
    std::uint64_t frames_ = 0;
    std::size_t picturesDecoding_ = 0;
    float fixedAccumulator_ = 0;
    float fps_ = 0;
};

}  // namespace eng
