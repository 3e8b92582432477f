/*
 * Tests the lengths read from WAV headers, and then sources whose playback ends once update() has
 * been given enough seconds. The fixtures write small clips to disk, and the tests move time
 * forward by hand, so none of them waits for real playback. Time steps stop a little to either
 * side of a clip's end, such as 0.49 s and 0.51 s for a half-second clip, so rounding in the sums
 * cannot decide the result. Failures to load are checked through the log handed to the device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "TestClips.h"
#include "engine/audio/HeadlessAudio.h"

namespace eng {
namespace {

using audiotest::makeWav;
using audiotest::TempAssetDir;
using audiotest::WavFormat;
using audiotest::writeFile;

// ---------------------------------------------------------------------------------------------
// Clip lengths from WAV headers

struct DurationCase {
    const char* name;
    // A function instead of ready bytes, so each file is built only when its case runs.
    std::function<std::vector<unsigned char>()> bytes;
    // The rejection cases put 0 here and never read it.
    double seconds;
};

class WavDurationTest : public ::testing::Test {
protected:
    TempAssetDir dir;
};

TEST_F(WavDurationTest, ReadsTheLengthFromTheHeader) {
    const DurationCase cases[] = {
        {"mono 16-bit",
         [] {
             // 4000 frames at 8000 a second give 0.5 s.
             return makeWav({8000, 1, 16}, 4000);
         },
         0.5},
        {"stereo 16-bit",
         [] {
             // A stereo frame holds both channels, so 22050 frames at 44100 a second are still 0.5
             // s.
             return makeWav({44100, 2, 16}, 22050);
         },
         0.5},
        {"mono 8-bit",
         [] {
             // The length is about 0.249977 s, so a result rounded to 0.25 would fail the 1e-9
             // tolerance.
             return makeWav({22050, 1, 8}, 5512);
         },
         5512.0 / 22050},
        {"odd-sized chunk before the data",
         [] {
             // RIFF pads an odd-sized chunk with one byte; a reader that skips only the stated
             // size would look for the data chunk one byte early.
             return makeWav({8000, 1, 16}, 2000, true);
         },
         0.25},
        {"cut short after writing",
         [] {
             // 4000 mono 16-bit frames take 8000 bytes. Removing 4000 leaves 2000 frames, or 0.25
             // s, so the length must follow the bytes present and not the size in the header.
             auto bytes = makeWav({8000, 1, 16}, 4000);
             bytes.resize(bytes.size() - 4000);  // half the data missing, header unchanged
             return bytes;
         },
         0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / "clip.wav";
        writeFile(file, c.bytes());
        const auto seconds = wavDuration(file);
        // Stops the test here on failure, because the next line dereferences the optional.
        ASSERT_TRUE(seconds.has_value());
        EXPECT_NEAR(*seconds, c.seconds, 1e-9);
    }
}

TEST_F(WavDurationTest, RejectsFilesThatAreNotWav) {
    // Offsets into the 44-byte header: 0 "RIFF", 8 "WAVE", 12 "fmt ", 28 byte rate, 36 "data".
    auto withBytes = [](std::size_t index, std::vector<unsigned char> replacement) {
        // Starting from a valid file makes the replaced bytes the only defect. The replacement
        // must fit inside the file, as std::copy does not grow the vector.
        auto bytes = makeWav({8000, 1, 16}, 100);
        std::copy(replacement.begin(), replacement.end(), bytes.begin() + static_cast<std::ptrdiff_t>(index));
        return bytes;
    };
    const DurationCase cases[] = {
        {"empty", [] { return std::vector<unsigned char>{}; }, 0},
        {"not RIFF", [&] { return withBytes(0, {'X'}); }, 0},
        {"not WAVE", [&] { return withBytes(8, {'X'}); }, 0},
        {"no format chunk", [&] { return withBytes(12, {'X'}); }, 0},
        {"zero byte rate",
         [&] {
             // The length comes from a division by the byte rate, so zero must be refused before
             // dividing.
             return withBytes(28, {0, 0, 0, 0});
         },
         0},
        {"no data chunk", [&] { return withBytes(36, {'X'}); }, 0},
        {"header cut short",
         [] {
             auto bytes = makeWav({8000, 1, 16}, 100);
             // 30 bytes end inside the format chunk, ahead of the data chunk's header at 36.
             bytes.resize(30);
             return bytes;
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / "clip.wav";
        writeFile(file, c.bytes());
        EXPECT_FALSE(wavDuration(file).has_value());
    }
    EXPECT_FALSE(wavDuration(dir.path() / "missing.wav").has_value());
}

// ---------------------------------------------------------------------------------------------
// Sources keeping time

class HeadlessAudioTest : public ::testing::Test {
protected:
    HeadlessAudioTest() {
        log.setEcho(false);
        dir.writeClip("half", 0.5);  // 8000 Hz mono
        dir.writeClip("quarter", 0.25, {44100, 2, 16});
    }

    std::unique_ptr<AudioSource> sourceWith(const std::string& clip) {
        auto source = audio.createSource();
        source->setClip(clip);
        return source;
    }

    // The order of these members matters: audio is built from dir and log, so it is declared after
    // them, and it is destroyed before them.
    Log log;
    TempAssetDir dir;
    HeadlessAudio audio{dir.path(), log};
};

TEST_F(HeadlessAudioTest, NewSourceIsStoppedAndNeutral) {
    auto source = audio.createSource();
    EXPECT_EQ(source->clip(), "");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->mute());
    EXPECT_FALSE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
}

TEST_F(HeadlessAudioTest, PlaysForTheLengthOfItsClip) {
    auto source = sourceWith("half");
    source->play();
    EXPECT_TRUE(source->isPlaying());
    audio.update(0.3f);
    EXPECT_TRUE(source->isPlaying());
    // This brings the total to 0.49 s, just short of the end; the next step reaches 0.51 s.
    audio.update(0.19f);
    EXPECT_TRUE(source->isPlaying());
    audio.update(0.02f);
    EXPECT_FALSE(source->isPlaying());
    // More time after the end must not start the clip again.
    audio.update(1.f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioTest, LengthComesFromTheByteRateNotTheSampleRate) {
    auto source = sourceWith("quarter");  // 44100 Hz stereo: four bytes per frame
    source->play();
    // The clip has 44100 bytes at 176400 a second, or 0.25 s. Dividing by the sample rate alone
    // would give 1 s, and the source would still be playing at 0.26 s.
    audio.update(0.24f);
    EXPECT_TRUE(source->isPlaying());
    audio.update(0.02f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioTest, PlayAgainRestartsFromTheBeginning) {
    auto source = sourceWith("half");
    source->play();
    audio.update(0.4f);
    // Without a restart the next step would reach 0.8 s, past the end. Restarted, the source
    // stands at 0.4 s and ends with the 0.11 s after that.
    source->play();
    audio.update(0.4f);
    EXPECT_TRUE(source->isPlaying());
    audio.update(0.11f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioTest, LoopingPlaysUntilStopped) {
    auto source = sourceWith("half");
    source->setLoop(true);
    source->play();
    // 30 steps of 0.1 s make 3 s, six times the clip's length.
    for (int frame = 0; frame < 30; ++frame) audio.update(0.1f);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    audio.update(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioTest, LoopSettingTakesEffectAtTheNextPlay) {
    auto source = sourceWith("half");
    source->setLoop(true);
    source->play();
    // The loop was on when play() was called, so this playback must go on past 1.2 s, over two
    // clip lengths. The second play() picks up the new setting and ends within 0.6 s.
    source->setLoop(false);
    audio.update(1.2f);
    EXPECT_TRUE(source->isPlaying());
    source->play();
    audio.update(0.6f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioTest, StopEndsPlaybackEarly) {
    auto source = sourceWith("half");
    source->play();
    audio.update(0.1f);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    audio.update(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioTest, ChangingTheClipStopsButSettingTheSameOneDoesNot) {
    auto source = sourceWith("half");
    source->play();
    source->setClip("half");
    EXPECT_TRUE(source->isPlaying());
    source->setClip("quarter");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), "quarter");
}

TEST_F(HeadlessAudioTest, MutedSourceKeepsPlayingForTheWholeClip) {
    auto source = sourceWith("half");
    source->setMute(true);
    source->play();
    audio.update(0.3f);
    EXPECT_TRUE(source->isPlaying());
    source->setMute(false);
    EXPECT_TRUE(source->isPlaying());
    // Muted time counts too: 0.3 s muted and 0.3 s unmuted add up to 0.6 s, past the end.
    audio.update(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

// NaN compares false with every number, so a simple clamp may let it through; here it must come
// out as 0, while infinity becomes 1.
TEST_F(HeadlessAudioTest, VolumeIsClampedToZeroToOne) {
    const struct {
        float set, expected;
    } cases[] = {{-0.5f, 0.f},
                 {0.f, 0.f},
                 {0.3f, 0.3f},
                 {1.f, 1.f},
                 {7.f, 1.f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.f},
                 {std::numeric_limits<float>::infinity(), 1.f}};
    auto source = audio.createSource();
    for (const auto& c : cases) {
        source->setVolume(c.set);
        EXPECT_FLOAT_EQ(source->volume(), c.expected) << "set " << c.set;
    }
}

TEST_F(HeadlessAudioTest, SourcesKeepTimeIndependently) {
    auto first = sourceWith("half");
    auto second = sourceWith("quarter");
    first->play();
    audio.update(0.2f);
    second->play();
    // Now the first source is at 0.4 of 0.5 s and the second at 0.2 of 0.25 s. The last step takes
    // them to 0.6 and 0.4 s, past both ends.
    audio.update(0.2f);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    audio.update(0.2f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(HeadlessAudioTest, DestroyedSourceLeavesTheOthersRunning) {
    auto survivor = sourceWith("half");
    {
        auto doomed = sourceWith("half");
        // Looping means it cannot finish by itself, so it is still playing when the block ends and
        // destroys it.
        doomed->setLoop(true);
        doomed->play();
    }
    survivor->play();
    audio.update(0.3f);  // must not touch the destroyed source
    EXPECT_TRUE(survivor->isPlaying());
    audio.update(0.3f);
    EXPECT_FALSE(survivor->isPlaying());
}

TEST_F(HeadlessAudioTest, ClipLengthIsReadOnce) {
    auto first = sourceWith("half");
    first->play();
    // With the file gone, the second source can play only if the device kept the length from the
    // first play.
    std::filesystem::remove(dir.clipPath("half"));
    auto second = sourceWith("half");
    second->play();
    audio.update(0.4f);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(HeadlessAudioTest, MissingClipLogsOneErrorNamingTheFileAndDoesNotPlay) {
    auto source = sourceWith("nope");
    source->play();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_NE(log.recent(1)[0].text.find("nope.wav"), std::string::npos) << log.recent(1)[0].text;

    // Neither a repeated play nor a new source adds an error, so the failure is remembered by clip
    // name and not by source.
    source->play();
    sourceWith("nope")->play();
    EXPECT_EQ(log.errorCount(), 1u);
}

TEST_F(HeadlessAudioTest, FileThatIsNotWavLogsAnError) {
    // This file exists but has no valid header, and it must fail in the same way as a missing one.
    audiotest::writeFile(dir.clipPath("junk"), {'h', 'e', 'l', 'l', 'o'});
    auto source = sourceWith("junk");
    source->play();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_NE(log.recent(1)[0].text.find("junk.wav"), std::string::npos);
}

TEST_F(HeadlessAudioTest, TakePlayedListsEveryPlayInOrderOnceWhileKept) {
    auto a = sourceWith("half");
    a->play();
    EXPECT_TRUE(audio.takePlayed().empty()) << "a new device keeps no list";
    audio.keepPlayed(true);
    auto b = sourceWith("quarter");
    auto none = audio.createSource();
    auto missing = sourceWith("nope");
    a->play();
    b->play();
    none->play();  // no clip: nothing to list
    // A clip that cannot be loaded is still listed, since the list records requests to play and
    // not successful playback.
    missing->play();
    a->play();
    EXPECT_EQ(audio.takePlayed(), (std::vector<std::string>{"half", "quarter", "nope", "half"}));
    // Taking the list empties it but recording stays on, so the next play is the only entry the
    // following time.
    EXPECT_TRUE(audio.takePlayed().empty());
    b->play();
    EXPECT_EQ(audio.takePlayed(), std::vector<std::string>{"quarter"});
}

}  // namespace
}  // namespace eng
