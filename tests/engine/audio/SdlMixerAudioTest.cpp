/*
 * Drives SdlMixerAudio through SDL's disk and dummy drivers, so no sound hardware is needed. The
 * fixture writes a short tone into a temporary folder, and the tests open an audio object on that
 * folder and work through the sources it creates. Disk tests open a device for each recording and
 * read the samples back once it has closed; dummy tests keep one device and check playing state,
 * channel counts, the log and the list of plays. SDL picks its driver from the environment, so the
 * variable must be set before the audio object is constructed.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

#include "TestClips.h"
#include "engine/audio/SdlMixerAudio.h"

namespace eng {
namespace {

using audiotest::TempAssetDir;

/// Sets an environment variable for the lifetime of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied at once, because setenv may invalidate the pointer getenv
        // returned. If the variable was unset, old_ stays empty and the destructor unsets it again
        // instead of leaving an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

/// Polls until `done` or a generous limit; the limit only guards against hanging.
bool waitFor(const std::function<bool()>& done) {
    // 1000 checks with 5 ms between them make about five seconds. The check after the loop catches
    // a condition that came true during the last delay.
    for (int waited = 0; waited < 5000; waited += 5) {
        if (done()) return true;
        SDL_Delay(5);
    }
    return done();
}

// At 44100 Hz this gives 6615 frames: long enough to be seen playing, short enough to wait for.
constexpr double kBeepSeconds = 0.15;

class SdlMixerAudioTest : public ::testing::Test {
protected:
    // The clip is written in the base constructor so that it is on disk before a derived fixture's
    // members, such as its audio object, are built.
    SdlMixerAudioTest() {
        log.setEcho(false);
        dir.writeClip("beep", kBeepSeconds, {44100, 1, 16});
    }

    static std::unique_ptr<AudioSource> sourceWith(Audio& audio, const std::string& clip) {
        auto source = audio.createSource();
        source->setClip(clip);
        return source;
    }

    Log log;
    TempAssetDir dir;
};

// ---------------------------------------------------------------------------------------------
// The disk driver writes what the mixer outputs to a file, so the tests can hear it.

class SdlMixerDiskTest : public SdlMixerAudioTest {
protected:
    /// Runs `scene` with a fresh audio device writing to disk and returns the samples written.
    std::vector<std::int16_t> record(const std::function<void(SdlMixerAudio&)>& scene) {
        // Recordings in one test share this path. Each is read into memory before record()
        // returns, so a later one cannot disturb it.
        const auto output = dir.path() / "output.raw";
        {
            // Leaving this scope destroys the audio object first and restores the environment
            // after it. The file may be read only then, when the device has closed and no more
            // samples can follow.
            ScopedEnv driver("SDL_AUDIODRIVER", "disk");
            ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
            SdlMixerAudio audio(dir.path(), log);
            EXPECT_TRUE(audio.hasDevice());
            scene(audio);
        }
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The file has no header, just 16-bit samples in native byte order. The division drops an
        // odd last byte, and the copy below uses the rounded size.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    static int loudest(const std::vector<std::int16_t>& samples) {
        int highest = 0;
        // Widening to int first matters for -32768, whose absolute value does not fit in 16 bits.
        for (std::int16_t sample : samples) highest = std::max(highest, std::abs(int{sample}));
        return highest;
    }

    // Needs a source that does not loop, or the wait runs into its limit and fails.
    static void playToTheEnd(AudioSource& source) {
        source.play();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_TRUE(waitFor([&] { return !source.isPlaying(); }));
    }
};

TEST_F(SdlMixerDiskTest, PlayingAClipWritesItsSound) {
    const auto samples = record([&](SdlMixerAudio& audio) { playToTheEnd(*sourceWith(audio, "beep")); });
    // Half the clip's peak is enough to tell the tone from silence without relying on exact
    // mixing.
    EXPECT_GT(loudest(samples), 6000);  // the clip is a square wave at 12000
}

TEST_F(SdlMixerDiskTest, VolumeScalesTheOutput) {
    const auto full = record([&](SdlMixerAudio& audio) { playToTheEnd(*sourceWith(audio, "beep")); });
    const auto quarter = record([&](SdlMixerAudio& audio) {
        auto source = sourceWith(audio, "beep");
        source->setVolume(0.25f);
        playToTheEnd(*source);
    });
    // Stops the test before a silent recording makes the division below meaningless. With peaks of
    // 3000 and 12000 the ratio is 0.25.
    ASSERT_GT(loudest(full), 0);
    EXPECT_NEAR(double(loudest(quarter)) / loudest(full), 0.25, 0.03);
}

TEST_F(SdlMixerDiskTest, MutedSourcePlaysOnButWritesSilence) {
    const auto samples = record([&](SdlMixerAudio& audio) {
        auto source = sourceWith(audio, "beep");
        source->setMute(true);
        playToTheEnd(*source);
    });
    // The device really ran for the clip's length, and wrote nothing but zeros.
    EXPECT_GE(samples.size(), static_cast<std::size_t>(kBeepSeconds * 44100 * 2));
    EXPECT_EQ(loudest(samples), 0);
}

TEST_F(SdlMixerDiskTest, UnmutingMidClipIsHeard) {
    const auto samples = record([&](SdlMixerAudio& audio) {
        auto source = sourceWith(audio, "beep");
        // Without looping, the 150 ms clip could be over by the second check, which comes after 50
        // + 100 ms.
        source->setLoop(true);
        source->setMute(true);
        source->play();
        SDL_Delay(50);
        EXPECT_TRUE(source->isPlaying());
        source->setMute(false);
        SDL_Delay(100);
        EXPECT_TRUE(source->isPlaying());
        source->stop();
    });
    EXPECT_GT(loudest(samples), 6000);
}

// ---------------------------------------------------------------------------------------------
// The dummy driver plays in real time without writing anywhere.

class SdlMixerDummyTest : public SdlMixerAudioTest {
protected:
    // Members are built in declaration order, so the driver variable must stay above the audio
    // object that reads it. Destruction runs the other way and closes the device first.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    SdlMixerAudio audio{dir.path(), log};
    void SetUp() override { audio.keepPlayed(true); }
};

TEST_F(SdlMixerDummyTest, OpensTheDeviceAndStartsWithNeutralSources) {
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_EQ(log.errorCount(), 0u);
    auto source = audio.createSource();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
    EXPECT_FALSE(source->mute());
    EXPECT_FALSE(source->loop());
}

TEST_F(SdlMixerDummyTest, IsPlayingFollowsTheChannelUntilTheClipEnds) {
    auto source = sourceWith(audio, "beep");
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(waitFor([&] { return !source->isPlaying(); }));
}

TEST_F(SdlMixerDummyTest, LoopingPlaysPastTheClipEndUntilStopped) {
    auto source = sourceWith(audio, "beep");
    source->setLoop(true);
    source->play();
    // 450 ms, three times the clip's length.
    SDL_Delay(static_cast<Uint32>(kBeepSeconds * 1000 * 3));
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SdlMixerDummyTest, ChangingTheClipStopsTheVoice) {
    dir.writeClip("other", kBeepSeconds, {44100, 1, 16});
    auto source = sourceWith(audio, "beep");
    // A looping voice cannot end by itself, so only setClip() can explain the silence checked
    // below.
    source->setLoop(true);
    source->play();
    source->setClip("other");
    EXPECT_FALSE(source->isPlaying());
    // -1 counts playing channels across the whole mixer, which would reveal a voice left behind on
    // another channel.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerDummyTest, EverySourceGetsAChannelOfItsOwnBeyondTheDefaultEight) {
    std::vector<std::unique_ptr<AudioSource>> sources;
    // SDL_mixer starts with eight channels, so the ninth source needs the mixer to have grown.
    for (int i = 0; i < 12; ++i) {
        sources.push_back(sourceWith(audio, "beep"));
        sources.back()->setLoop(true);
        sources.back()->play();
    }
    for (const auto& source : sources) EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 12);

    sources[3]->stop();
    EXPECT_FALSE(sources[3]->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 11);
}

TEST_F(SdlMixerDummyTest, DestroyingAPlayingSourceStopsItsVoiceAndFreesItsChannel) {
    auto kept = sourceWith(audio, "beep");
    kept->setLoop(true);
    kept->play();
    {
        // The end of this block is the step under test: the source is destroyed while its loop is
        // still sounding.
        auto doomed = sourceWith(audio, "beep");
        doomed->setLoop(true);
        doomed->play();
        EXPECT_EQ(Mix_Playing(-1), 2);
    }
    EXPECT_EQ(Mix_Playing(-1), 1);

    auto reused = sourceWith(audio, "beep");  // takes the freed channel
    reused->setLoop(true);
    reused->play();
    EXPECT_TRUE(reused->isPlaying());
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlMixerDummyTest, ClipsAreLoadedOnce) {
    sourceWith(audio, "beep")->play();
    // With the file gone, the second source can only play from what the first one loaded, even
    // though that first source is already destroyed.
    std::filesystem::remove(dir.clipPath("beep"));
    auto second = sourceWith(audio, "beep");
    second->play();
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(SdlMixerDummyTest, MissingClipLogsOneErrorNamingTheFileAndDoesNotPlay) {
    auto source = sourceWith(audio, "nope");
    source->play();
    source->play();
    // A second source with the same missing clip adds no error, so the report is made once per
    // clip and not once per source or play. The plays are still recorded, all three.
    sourceWith(audio, "nope")->play();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_NE(log.recent(1)[0].text.find("nope.wav"), std::string::npos) << log.recent(1)[0].text;
    EXPECT_EQ(audio.takePlayed(), (std::vector<std::string>{"nope", "nope", "nope"}));
}

TEST_F(SdlMixerDummyTest, TakePlayedListsPlaysInOrderOnce) {
    dir.writeClip("other", kBeepSeconds, {44100, 1, 16});
    auto a = sourceWith(audio, "beep");
    auto b = sourceWith(audio, "other");
    a->play();
    b->play();
    // A play without a clip leaves no entry in the list.
    audio.createSource()->play();  // no clip
    a->play();
    EXPECT_EQ(audio.takePlayed(), (std::vector<std::string>{"beep", "other", "beep"}));
    // Taking the list also empties it.
    EXPECT_TRUE(audio.takePlayed().empty());
}

TEST_F(SdlMixerDummyTest, VolumeIsClampedToZeroToOne) {
    const struct {
        float set, expected;
    } cases[] = {{-1.f, 0.f}, {0.6f, 0.6f}, {3.f, 1.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    auto source = audio.createSource();
    for (const auto& c : cases) {
        source->setVolume(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.expected) << "set " << c.set;
    }
}

// ---------------------------------------------------------------------------------------------
// Without any usable device the game still runs, silently.

TEST_F(SdlMixerAudioTest, WithoutADeviceItLogsAndSourcesKeepTheirState) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlMixerAudio audio(dir.path(), log);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(log.errorCount(), 1u);
    audio.keepPlayed(true);

    auto source = sourceWith(audio, "beep");
    source->setVolume(0.4f);
    source->setMute(true);
    source->setLoop(true);
    // Without a device the play is still recorded, but the source never counts as playing.
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), "beep");
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(source->mute());
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(audio.takePlayed(), std::vector<std::string>{"beep"});
    EXPECT_EQ(log.errorCount(), 1u);  // the clip exists: nothing more to report

    // A missing clip is reported even with no device to play it, which brings the count from one
    // to two.
    sourceWith(audio, "nope")->play();
    ASSERT_EQ(log.errorCount(), 2u);
    EXPECT_NE(log.recent(1)[0].text.find("nope.wav"), std::string::npos);
}

}  // namespace
}  // namespace eng
