// Writing 16-bit PCM mono WAV files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace eng::sfx {

/// Samples scaled to 16-bit, rounded; anything beyond full scale is clamped.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);

/// The bytes of a mono 16-bit PCM WAV file holding `samples`.
std::vector<unsigned char> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

/// Writes `samples` as a mono WAV file, creating its folder if needed. Throws std::runtime_error.
void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace eng::sfx
