// Small WAV clips written on the fly into a throwaway asset folder, for the audio tests.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng::audiotest {

struct WavFormat {
    int sampleRate = 8000;
    int channels = 1;
    int bitsPerSample = 16;
};

inline void putU16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xff));
    out.push_back(static_cast<unsigned char>(value >> 8 & 0xff));
}

inline void putU32(std::vector<unsigned char>& out, std::uint32_t value) {
    putU16(out, value & 0xffff);
    putU16(out, value >> 16);
}

inline void putId(std::vector<unsigned char>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(id[i]));
}

/// A PCM WAV file holding `frames` frames of a loud square tone. `extraChunkFirst` puts an odd-sized
/// chunk (padded, as the format requires) between the format and the data.
inline std::vector<unsigned char> makeWav(WavFormat format, std::uint32_t frames,
                                          bool extraChunkFirst = false) {
    const std::uint32_t bytesPerFrame =
        static_cast<std::uint32_t>(format.channels * format.bitsPerSample / 8);
    const std::uint32_t dataSize = frames * bytesPerFrame;
    std::vector<unsigned char> file;
    putId(file, "RIFF");
    putU32(file, 0);  // patched below, once the size is known
    putId(file, "WAVE");
    putId(file, "fmt ");
    putU32(file, 16);
    putU16(file, 1);
    putU16(file, static_cast<unsigned>(format.channels));
    putU32(file, static_cast<std::uint32_t>(format.sampleRate));
    putU32(file, static_cast<std::uint32_t>(format.sampleRate) * bytesPerFrame);
    putU16(file, bytesPerFrame);
    putU16(file, static_cast<unsigned>(format.bitsPerSample));
    if (extraChunkFirst) {
        putId(file, "LIST");
        putU32(file, 3);
        putId(file, "abc");  // three bytes and the pad byte
    }
    putId(file, "data");
    putU32(file, dataSize);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const bool high = (frame / 20) % 2 == 0;
        for (int channel = 0; channel < format.channels; ++channel) {
            if (format.bitsPerSample == 8) {
                file.push_back(high ? 200 : 56);
            } else {
                putU16(file, static_cast<std::uint16_t>(high ? 12000 : -12000));
            }
        }
    }
    const auto riffSize = static_cast<std::uint32_t>(file.size() - 8);
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<unsigned char>(riffSize >> (8 * i) & 0xff);
    return file;
}

inline void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A fresh asset folder (with its sounds/ subfolder) under the system temp folder, removed afterwards.
class TempAssetDir {
public:
    TempAssetDir() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("ghostroom-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "sounds");
    }
    ~TempAssetDir() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssetDir(const TempAssetDir&) = delete;
    TempAssetDir& operator=(const TempAssetDir&) = delete;

    const std::filesystem::path& path() const { return root_; }
    std::filesystem::path clipPath(const std::string& name) const {
        return root_ / "sounds" / (name + ".wav");
    }

    /// Writes the clip `name` lasting `seconds`.
    void writeClip(const std::string& name, double seconds, WavFormat format = {}) const {
        const auto frames = static_cast<std::uint32_t>(seconds * format.sampleRate + 0.5);
        writeFile(clipPath(name), makeWav(format, frames));
    }

private:
    std::filesystem::path root_;
};

}  // namespace eng::audiotest
