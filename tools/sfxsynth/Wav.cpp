/*
 * Turns float samples into a WAV file in three steps: toPcm16 scales them to 16-bit integers,
 * encodeWav puts a 44-byte header and the samples into one buffer, and writeWav saves that buffer.
 * Only writeWav touches the disk; the other two work purely in memory.
 */
#include "tools/sfxsynth/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace eng::sfx {

namespace {

/// Fills a buffer of known size front to back, little-endian.
class ByteWriter {
public:
    // Writes advance pos_ without a bounds check, so the buffer must already have room for
    // everything.
    explicit ByteWriter(std::vector<unsigned char>& out) : out_(out) {}
    void u16(std::uint32_t value) {
        out_[pos_++] = static_cast<unsigned char>(value & 0xff);
        out_[pos_++] = static_cast<unsigned char>(value >> 8 & 0xff);
    }
    void u32(std::uint32_t value) {
        u16(value & 0xffff);
        u16(value >> 16);
    }
    void id(const char (&name)[5]) {
        for (int i = 0; i < 4; ++i) out_[pos_++] = static_cast<unsigned char>(name[i]);
    }

private:
    std::vector<unsigned char>& out_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        const float clamped = std::clamp(sample, -1.f, 1.f);
        // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767, -1 gives -32767, and 0.5
        // gives 16383.5, which rounds to 16384.
        return static_cast<std::int16_t>(std::lround(clamped * 32767.f));
    });
    return pcm;
}

std::vector<unsigned char> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);

    std::vector<unsigned char> out(44 + dataSize);
    ByteWriter write(out);
    write.id("RIFF");
    // The RIFF size excludes its own id and size field, 8 bytes of the 44-byte header, hence 36.
    write.u32(36 + dataSize);
    write.id("WAVE");
    write.id("fmt ");
    write.u32(16);
    write.u16(1);  // PCM
    write.u16(kChannels);
    write.u32(rate);
    // Bytes per second: 44100 Hz gives 88200.
    write.u32(rate * kChannels * kBytesPerSample);
    write.u16(kChannels * kBytesPerSample);
    write.u16(kBytesPerSample * 8);
    write.id("data");
    write.u32(dataSize);
    // The cast keeps the bit pattern of negative samples, so -1 is stored as FF FF.
    for (std::int16_t sample : samples) write.u16(static_cast<std::uint16_t>(sample));
    return out;
}

void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::vector<unsigned char> bytes = encodeWav(samples, sampleRate);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace eng::sfx
