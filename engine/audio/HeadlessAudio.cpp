/*
 * Simulates playback by arithmetic alone: a playing source is just a position that moves towards
 * its clip's length. play() asks the device for that length, which comes from a table filled in
 * advance or on first use from the WAV header. Each update() then advances the registered sources,
 * ending those past their length and wrapping the looping ones. Sources hold a reference to the
 * device and the device holds plain pointers to them, so a source signs itself off when destroyed
 * and the device has to go last.
 */
#include "engine/audio/HeadlessAudio.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "engine/core/OpenFile.h"

namespace eng {

namespace {

// WAV numbers are little-endian: bytes 44 AC 00 00 (hex) give 44100. Widening each byte first
// keeps the shift by 24 out of signed int.
std::uint32_t readU32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

bool hasId(const unsigned char* bytes, const char* id) {
    return std::equal(bytes, bytes + 4, id);
}

}  // namespace

// Walks the chunks until both the byte rate and the data size are known, in whichever order they
// come. For example, 88200 data bytes at 44100 bytes per second last 2.0 seconds.
std::optional<double> wavDuration(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
    const OpenFile in = openToRead(file.c_str());
    if (error || !in) return std::nullopt;
    // True only when the whole array was filled, so a truncated header counts as a failed read.
    auto read = [&in](auto& bytes) {
        return std::fread(bytes.data(), 1, bytes.size(), in.get()) == bytes.size();
    };

    std::array<unsigned char, 12> riff{};
    if (!read(riff)) return std::nullopt;
    if (!hasId(riff.data(), "RIFF") || !hasId(riff.data() + 8, "WAVE")) return std::nullopt;

    std::optional<std::uint32_t> byteRate;
    std::optional<std::uintmax_t> dataSize;
    std::array<unsigned char, 8> header{};
    while ((!byteRate || !dataSize) && read(header)) {
        const std::uint32_t size = readU32(header.data() + 4);
        const long bodyStart = std::ftell(in.get());
        if (bodyStart < 0) break;
        if (hasId(header.data(), "fmt ")) {
            // Twelve bytes reach just far enough, as the byte rate sits at offset 8 of the format
            // body.
            std::array<unsigned char, 12> format{};
            if (size < 16 || !read(format)) break;
            byteRate = readU32(format.data() + 8);
        } else if (hasId(header.data(), "data")) {
            // A file cut short (or written while streaming) claims more data than it holds.
            dataSize = std::min<std::uintmax_t>(size, fileSize - static_cast<std::uintmax_t>(bodyStart));
        }
        // Chunks are padded to an even size.
        const std::uintmax_t next = static_cast<std::uintmax_t>(bodyStart) + size + (size & 1u);
        // The seek is absolute, so it does not matter how much of the body was read: a body of 5
        // bytes moves on by 6. The limit matters where long has 32 bits.
        if (next > static_cast<std::uintmax_t>(LONG_MAX) ||
            std::fseek(in.get(), static_cast<long>(next), SEEK_SET) != 0)
            break;
    }
    if (!byteRate || !dataSize || *byteRate == 0) return std::nullopt;
    return static_cast<double>(*dataSize) / *byteRate;
}

class HeadlessAudio::Source final : public AudioSource {
public:
    explicit Source(HeadlessAudio& audio) : audio_(audio) {}
    ~Source() override { audio_.forget(this); }

    void setClip(const std::string& name) override {
        // Setting the same name again leaves a playing clip undisturbed.
        if (name != clip_) stop();
        clip_ = name;
    }
    const std::string& clip() const override { return clip_; }

    void play() override {
        if (clip_.empty()) return;
        // Noted before the length is looked up, so a clip whose file cannot be read is listed too.
        audio_.played_.note(clip_);
        length_ = audio_.clipLength(clip_);
        position_ = 0;
        looping_ = loop_;
        // An unreadable clip never starts, and an empty one counts as playing only when looping.
        playing_ = length_.has_value() && (*length_ > 0 || looping_);
    }
    void stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }

    void setMute(bool mute) override { mute_ = mute; }
    bool mute() const override { return mute_; }
    void setVolume(float volume) override { volume_ = clampVolume(volume); }
    float volume() const override { return volume_; }
    void setLoop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }

    void advance(double dt) {
        if (!playing_) return;
        position_ += dt;
        if (looping_) {
            // Keeps the overshoot: at 1.9 of a 2.0 second clip, a step of 0.3 lands on 0.2. A zero
            // length is skipped because fmod by zero gives NaN.
            if (*length_ > 0) position_ = std::fmod(position_, *length_);
        } else if (position_ >= *length_) {
            playing_ = false;
        }
    }

private:
    HeadlessAudio& audio_;
    std::string clip_;
    // Filled by play(); advance() may dereference it because playing_ is set only when it has a
    // value.
    std::optional<double> length_;
    double position_ = 0;
    bool playing_ = false;
    bool looping_ = false;  // the loop setting the current play() started with
    bool mute_ = false;
    float volume_ = 1.f;
    bool loop_ = false;
};

HeadlessAudio::HeadlessAudio(std::filesystem::path assetDir, Log& log)
    : assetDir_(std::move(assetDir)), log_(log) {}

HeadlessAudio::~HeadlessAudio() {
    assert(sources_.empty() && "audio sources must be destroyed first");
}

std::unique_ptr<AudioSource> HeadlessAudio::createSource() {
    auto source = std::make_unique<Source>(*this);
    // The caller owns the source; this pointer stays valid because the source's destructor removes
    // it through forget().
    sources_.push_back(source.get());
    return source;
}

void HeadlessAudio::update(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    for (Source* source : sources_) source->advance(dt);
}

void HeadlessAudio::setClipLengths(const std::map<std::string, double>& lengths) {
    // Replaces earlier entries, including a remembered failure; sources already playing keep the
    // length they started with.
    for (const auto& [name, length] : lengths) lengths_.insert_or_assign(name, length);
}

std::optional<double> HeadlessAudio::clipLength(const std::string& name) {
    auto known = lengths_.find(name);
    // The entry found may itself be nullopt, a remembered failure, which is why an unreadable clip
    // is logged once and not at every play().
    if (known != lengths_.end()) return known->second;

    const std::filesystem::path file = clipFile(assetDir_, name);
    std::optional<double> length = wavDuration(file);
    if (!length) {
        log_.error("audio: cannot read clip '" + name + "' from " + file.string() +
                   (std::filesystem::exists(file) ? " (not a WAV file)" : " (missing)"));
    }
    lengths_.emplace(name, length);
    return length;
}

void HeadlessAudio::forget(Source* source) {
    std::erase(sources_, source);
}

}  // namespace eng
