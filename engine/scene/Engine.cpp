/*
 * Builds the engine's services from the platform's backends and advances them together. startUp
 * comes before the first frame; frame then moves the game on without drawing, render draws it, and
 * nextWakeIn, asked after a frame, tells how long the loop may sleep. Work finished on other
 * threads returns through mainThread_, which frame drains before components start or update.
 */
#include "engine/scene/Engine.h"

#include "engine/scene/Graphics.h"

namespace eng {

Engine::Engine(EngineConfig config, Backends backends, Log& log, Settings settings)
    : config_(std::move(config)),
      log_(log),
      assets_(config_.assetDir),
      settings_(std::move(settings)),
      random_(config_.seed),
      backends_(std::move(backends)) {
    // Haptics, text entry and storage keeping may be left null and are filled in here; the
    // renderer, audio, http and store are dereferenced unchecked, so the caller has to supply
    // them.
    if (!backends_.haptics) backends_.haptics = std::make_unique<RecordingHaptics>();
    if (!backends_.textEntry) backends_.textEntry = std::make_unique<RecordingTextEntry>();
    if (!backends_.storageKeeping) backends_.storageKeeping = std::make_unique<RecordingStoragePersistence>();
    registerBuiltinComponents(components_);
    tweens_ = std::make_unique<TweenManager>();
    tweens_->setSeed(config_.seed);
    scene_ = std::make_unique<Scene>(*this);
    templates_ = std::make_unique<TemplateLoader>(*this);
    display_ = std::make_unique<Display>(*this);
    input_ = std::make_unique<Input>(*this);
    localization_ = std::make_unique<Localization>(assets_, log_);
    pool_ = std::make_unique<Pool>(*this);
    device_ = std::make_unique<Device>(backends_.device, [this] { return backends_.renderer->outputSize(); });
}

Engine::~Engine() {
    // Tweens hold callbacks into components: drop them before the scene goes.
    tweens_->killAll();
    // Reset by hand because members are destroyed in reverse order: display_, input_ and pool_ are
    // declared after scene_ and would otherwise be gone before the components that use them.
    scene_.reset();
}

void Engine::startUp() {
    KeyValueStore::Batch oneSave(store());
    display_->layout();
    scene_->startPending();
    scene_->flushDestroyed();
}

void Engine::frame(float dt) {
    KeyValueStore::Batch oneSave(store());
    ++frames_;
    backends_.http->poll();
    backends_.textEntry->poll();
    backends_.storageKeeping->poll();
    mainThread_.drain();
    display_->layout();
    scene_->startPending();
    // What is left below one step carries over: dt 0.05 from zero runs two steps and keeps about
    // 0.01 for the next frame.
    fixedAccumulator_ += dt;
    // A frame after a long sleep covers many steps; once one finds no fixed update of its own,
    // the rest would change nothing.
    bool fixedUpdates = true;
    while (fixedAccumulator_ >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        if (fixedUpdates) fixedUpdates = scene_->fixedUpdate(kFixedStep);
    }
    scene_->flushDestroyed();
    scene_->update(dt);
    scene_->runDelays(dt);
    tweens_->update(dt);
    backends_.audio->update(dt);
    // Second pass, for objects destroyed by this frame's updates, delays and tweens.
    scene_->flushDestroyed();
}

float Engine::nextWakeIn() {
    if (!mainThread_.empty() || backends_.textEntry->answersWaiting() ||
        backends_.storageKeeping->answerWaiting())
        return 0;
    float next = scene_->nextWakeIn();
    if (backends_.http->needsPolling() || picturesDecoding_ > 0) next = soonerWake(next, kOutsidePollSeconds);
    return next;
}

void Engine::decodePicture(const std::string& key, std::string bytes,
                           std::function<void(bool decoded)> done) {
    ++picturesDecoding_;
    backends_.renderer->decodePictureLater(key, std::move(bytes), mainThread_,
                                           [this, done = std::move(done)](bool decoded) {
                                               // Counted down before done runs, so a callback
                                               // reading picturesDecoding() no longer finds its own
                                               // picture there.
                                               --picturesDecoding_;
                                               done(decoded);
                                           });
}

void Engine::render() {
    display_->render(*backends_.renderer);
}

std::string Engine::captureFrame(const RectI& region, int width, int height, int bitsPerChannel) {
    render();
    return backends_.renderer->capturePng(region, width, height, bitsPerChannel);
}

void Engine::reportRealFrameTime(float seconds) {
    if (seconds <= 0) return;
    float now = 1.f / seconds;
    // The first report is taken whole, later ones weigh a tenth: 60 followed by a frame at 50
    // gives 59.
    fps_ = fps_ == 0 ? now : fps_ * 0.9f + now * 0.1f;
}

void Engine::keepSoundLog(bool on) {
    keepSoundLog_ = on;
    if (!on) soundRequests_.clear();
    backends_.audio->keepPlayed(on);
    backends_.haptics->keepRecord(on);
}

std::vector<std::string> Engine::takeSoundRequests() {
    std::vector<std::string> out;
    out.swap(soundRequests_);
    return out;
}

}  // namespace eng
