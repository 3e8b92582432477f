// Audio through SDL_mixer: each source owns a mixer channel of its own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

struct Mix_Chunk;

namespace eng {

/// Plays clips on the sound card with SDL_mixer (44100 Hz, 16-bit stereo, small buffer for low
/// latency). Initialises SDL's audio subsystem itself (reference counted by SDL, so an already
/// initialised one is fine) and closes what it opened on destruction. When no device can be
/// opened it logs an error and acts as a silent device: sources keep their settings but never play.
/// Clips are loaded on first use and kept until the SdlMixerAudio is destroyed.
/// Sources must be destroyed before the SdlMixerAudio that created them; use it on one thread.
class SdlMixerAudio final : public Audio {
public:
    /// Clips are looked up under `assetDir`/sounds; missing ones are reported to `log` once each.
    SdlMixerAudio(std::filesystem::path assetDir, Log& log);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    std::unique_ptr<AudioSource> createSource() override;
    /// Nothing to do per frame: SDL_mixer mixes on its own thread.
    void update(float dt) override;
    std::vector<std::string> takePlayed() override { return played_.take(); }
    void keepPlayed(bool on) override { played_.keep(on); }

    /// Whether a sound device is open (false: the silent fallback).
    bool hasDevice() const { return deviceOpen_; }

private:
    class Source;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    /// The loaded clip, loaded on first use; nullptr (logged once) when it cannot be loaded.
    Mix_Chunk* chunk(const std::string& name);
    int takeChannel();
    void releaseChannel(int channel);

    std::filesystem::path assetDir_;
    Log& log_;
    bool audioSubsystemStarted_ = false;
    bool deviceOpen_ = false;
    int allocatedChannels_ = 0;
    int nextChannel_ = 0;
    std::vector<int> freeChannels_;
    int liveSources_ = 0;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    PlayedClips played_;
};

}  // namespace eng
