/*
 * Pairs a voice on the page with a headless source that keeps its time. Changes are made in the
 * headless source and, where they alter the sound at once, passed on through the au_ functions.
 * State such as isPlaying() is read from the headless source alone, never from the page.
 */
#include "engine/audio/BrowserAudio.h"

extern "C" {
int au_create_voice();
void au_release_voice(int voice);
void au_play(int voice, const char* clip, int loop, float gain);
void au_stop(int voice);
void au_set_gain(int voice, float gain);
}

namespace eng {

/// A source whose timing is the headless one and whose sound is a Web Audio voice.
class BrowserAudio::Source final : public AudioSource {
public:
    explicit Source(std::unique_ptr<AudioSource> timing)
        : timing_(std::move(timing)), voice_(au_create_voice()) {}
    ~Source() override { au_release_voice(voice_); }

    void setClip(const std::string& name) override {
        // Compared before the headless source takes the new name, after which the two would be
        // equal.
        if (name != timing_->clip()) au_stop(voice_);
        timing_->setClip(name);
    }
    const std::string& clip() const override { return timing_->clip(); }

    void play() override {
        timing_->play();
        // The headless source decides: with no clip, or one of unknown length, it is not playing,
        // and the page's voice is stopped so that an earlier sound does not go on.
        if (timing_->isPlaying())
            au_play(voice_, timing_->clip().c_str(), timing_->loop() ? 1 : 0, gain());
        else
            au_stop(voice_);
    }
    void stop() override {
        timing_->stop();
        au_stop(voice_);
    }
    bool isPlaying() const override { return timing_->isPlaying(); }

    void setMute(bool mute) override {
        timing_->setMute(mute);
        au_set_gain(voice_, gain());
    }
    bool mute() const override { return timing_->mute(); }
    void setVolume(float volume) override {
        timing_->setVolume(volume);
        au_set_gain(voice_, gain());
    }
    float volume() const override { return timing_->volume(); }
    void setLoop(bool loop) override { timing_->setLoop(loop); }
    bool loop() const override { return timing_->loop(); }

private:
    // A volume of 0.6 gives 0 while muted and 0.6 again afterwards, since muting leaves the volume
    // untouched.
    float gain() const { return timing_->mute() ? 0.f : timing_->volume(); }

    std::unique_ptr<AudioSource> timing_;
    int voice_;
};

BrowserAudio::BrowserAudio(const std::string& assetDir, const std::map<std::string, double>& clipLengths,
                           Log& log)
    : clock_(assetDir, log) {
    // Lengths given here are found first, so playing these clips opens no WAV file.
    clock_.setClipLengths(clipLengths);
}

std::unique_ptr<AudioSource> BrowserAudio::createSource() {
    return std::make_unique<Source>(clock_.createSource());
}

void BrowserAudio::update(float dt) {
    clock_.update(dt);
}

}  // namespace eng
