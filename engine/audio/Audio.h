// Sound playback for the game: an Audio device hands out AudioSources, one playing voice each.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// One playing voice. A source plays one clip at a time; playing again restarts it.
/// Sources belong to the Audio that created them and must be destroyed before it.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Chooses the clip by name: "tap" plays <assets>/sounds/tap.wav. Changing the clip stops the voice.
    virtual void setClip(const std::string& name) = 0;
    virtual const std::string& clip() const = 0;

    /// Starts the clip from the beginning (restarting it when already playing).
    /// Without a clip this does nothing.
    virtual void play() = 0;
    virtual void stop() = 0;
    /// True while the clip is sounding, muted or not.
    virtual bool isPlaying() const = 0;

    /// A muted source keeps playing silently, so unmuting mid-clip is heard.
    virtual void setMute(bool mute) = 0;
    virtual bool mute() const = 0;

    /// Linear volume, clamped to 0..1.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;

    /// Whether play() repeats the clip until stopped; takes effect at the next play().
    virtual void setLoop(bool loop) = 0;
    virtual bool loop() const = 0;
};

/// The clips played, in order, kept only while someone reads them (the harness and tests): a
/// player's session keeps none, so playing a sound allocates nothing and the list never grows.
class PlayedClips {
public:
    void keep(bool on) {
        keep_ = on;
        if (!on) clips_.clear();
    }
    void note(const std::string& clip) {
        if (keep_) clips_.push_back(clip);
    }
    std::vector<std::string> take() { return std::exchange(clips_, {}); }

private:
    bool keep_ = false;
    std::vector<std::string> clips_;
};

/// An audio device: creates sources and keeps the list of clips played for tests and the harness.
class Audio {
public:
    virtual ~Audio() = default;

    /// A new, stopped source with no clip, full volume, unmuted and not looping.
    virtual std::unique_ptr<AudioSource> createSource() = 0;
    /// Advances time; call once per frame.
    virtual void update(float dt) = 0;
    /// Every play() since the last call, in order, as clip names (harness and tests).
    /// A play() of a clip whose file is missing is listed too; the missing file is logged as an error.
    virtual std::vector<std::string> takePlayed() = 0;
    /// Starts (or stops and forgets) keeping that list; off when a device is made.
    virtual void keepPlayed(bool on) = 0;
};

/// `volume` limited to 0..1; NaN counts as silence.
inline float clampVolume(float volume) {
    if (std::isnan(volume)) return 0.f;
    return volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume);
}

/// Where the clip `name` lives under the asset folder.
inline std::filesystem::path clipFile(const std::filesystem::path& assetDir, const std::string& name) {
    return assetDir / "sounds" / (name + ".wav");
}

}  // namespace eng
