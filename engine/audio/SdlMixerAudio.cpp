/*
 * Plays each source on a mixer channel of its own. The source keeps clip name, volume, mute and
 * loop, while the audio object hands out channel numbers and caches decoded clips. play() takes
 * its chunk from that cache, which loads the file on first use, and then starts the channel.
 * Without an open device, sources still keep their settings and note the clips asked for, but
 * chunks stay null and the mixer is not called.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/audio/MixerApi.h"

namespace eng {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 512;  // about 12 ms: taps must feel immediate

}  // namespace

void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    // unique_ptr skips the deleter for null, and a chunk can only exist once mixerApi() has
    // succeeded, so the table is not checked here.
    mixerApi()->FreeChunk(chunk);
}

class SdlMixerAudio::Source final : public AudioSource {
public:
    // A reused channel still has the volume its last source set, so this source's own is applied
    // at once.
    Source(SdlMixerAudio& audio, int channel) : audio_(audio), channel_(channel) { applyVolume(); }
    ~Source() override {
        // Halted before the channel goes back to the free list, so its next owner does not inherit
        // a running clip.
        stop();
        audio_.releaseChannel(channel_);
    }

    void setClip(const std::string& name) override {
        // Setting the same name again leaves a running clip alone. A different name stops it, and
        // the null chunk_ keeps isPlaying() false until the next play().
        if (name == clip_) return;
        stop();
        clip_ = name;
        chunk_ = nullptr;
    }
    const std::string& clip() const override { return clip_; }

    void play() override {
        if (clip_.empty()) return;
        // Noted before loading, so the request is recorded even without a device or when the file
        // is missing.
        audio_.played_.note(clip_);
        chunk_ = audio_.chunk(clip_);
        if (!chunk_) return;
        applyVolume();
        // Loops of -1 repeat for ever and 0 plays once; the final -1 means no time limit.
        if (mixerApi()->PlayChannelTimed(channel_, chunk_, loop_ ? -1 : 0, -1) < 0) {
            audio_.log_.error("audio: cannot play clip '" + clip_ + "': " + Mix_GetError());
        }
    }
    void stop() override {
        if (audio_.deviceOpen_) mixerApi()->HaltChannel(channel_);
    }
    bool isPlaying() const override {
        // The channel must be busy, and busy with this source's chunk. GetChunk alone would not
        // do, as it still gives the last chunk after that has ended.
        return audio_.deviceOpen_ && chunk_ && mixerApi()->Playing(channel_) &&
               mixerApi()->GetChunk(channel_) == chunk_;
    }

    void setMute(bool mute) override {
        mute_ = mute;
        applyVolume();
    }
    bool mute() const override { return mute_; }
    void setVolume(float volume) override {
        volume_ = clampVolume(volume);
        applyVolume();
    }
    float volume() const override { return volume_; }
    void setLoop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }

private:
    // Muting only silences the channel, so the clip runs on and unmuting resumes mid-clip.
    void applyVolume() {
        if (!audio_.deviceOpen_) return;
        // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
        mixerApi()->Volume(channel_, mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }

    SdlMixerAudio& audio_;
    const int channel_;
    std::string clip_;
    Mix_Chunk* chunk_ = nullptr;  // owned by the audio's clip cache
    bool mute_ = false;
    float volume_ = 1.f;
    bool loop_ = false;
};

SdlMixerAudio::SdlMixerAudio(std::filesystem::path assetDir, Log& log)
    : assetDir_(std::move(assetDir)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.error(std::string("audio: no sound system, playing silently: ") + SDL_GetError());
        return;
    }
    // Set before the device is tried, so the destructor gives the subsystem back even when opening
    // fails.
    audioSubsystemStarted_ = true;
    if (!mixerApi()) {
        log_.error("audio: SDL_mixer cannot be loaded, playing silently");
        return;
    }
    if (mixerApi()->OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        log_.error(std::string("audio: cannot open the sound device, playing silently: ") + Mix_GetError());
        return;
    }
    deviceOpen_ = true;
    // -1 only asks for the current number of channels and changes nothing.
    allocatedChannels_ = mixerApi()->AllocateChannels(-1);
    const char* driver = SDL_GetCurrentAudioDriver();
    log_.info(std::string("audio: opened the '") + (driver ? driver : "?") + "' sound device");
}

SdlMixerAudio::~SdlMixerAudio() {
    assert(liveSources_ == 0 && "audio sources must be destroyed first");
    if (deviceOpen_) {
        // The order matters: channels stop before their chunks are freed, and chunks are freed
        // while the mixer is still open.
        mixerApi()->HaltChannel(-1);
        chunks_.clear();
        mixerApi()->CloseAudio();
    }
    if (audioSubsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSource> SdlMixerAudio::createSource() {
    ++liveSources_;
    return std::make_unique<Source>(*this, takeChannel());
}

void SdlMixerAudio::update(float) {}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& name) {
    auto known = chunks_.find(name);
    if (known != chunks_.end()) return known->second.get();

    const std::filesystem::path file = clipFile(assetDir_, name);
    Mix_Chunk* loaded = nullptr;
    if (deviceOpen_) {
        // Loading converts the clip to the open device's format, which is why it needs a device.
        // The 1 makes SDL_mixer close the file.
        loaded = mixerApi()->LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
        if (!loaded)
            log_.error("audio: cannot load clip '" + name + "' from " + file.string() + ": " +
                       Mix_GetError());
    } else if (!std::filesystem::exists(file)) {
        // Without a device nothing is loaded, but a missing file is still worth knowing about.
        log_.error("audio: clip '" + name + "' is missing: " + file.string());
    }
    // A failure is stored as null, so it is logged once and the file is not tried again.
    chunks_.emplace(name, loaded);
    return loaded;
}

// Released numbers are used again before new ones are made, the latest released first. Numbers are
// handed out without a device too.
int SdlMixerAudio::takeChannel() {
    int channel = nextChannel_;
    if (freeChannels_.empty()) {
        ++nextChannel_;
    } else {
        channel = freeChannels_.back();
        freeChannels_.pop_back();
    }
    if (deviceOpen_ && channel >= allocatedChannels_) {
        // Doubling keeps reallocation rare: with 8 channels allocated, channel 8 raises the count
        // to 16. The channel + 1 covers a count of 0.
        allocatedChannels_ = mixerApi()->AllocateChannels(std::max(allocatedChannels_ * 2, channel + 1));
    }
    return channel;
}

void SdlMixerAudio::releaseChannel(int channel) {
    freeChannels_.push_back(channel);
    --liveSources_;
}

}  // namespace eng
