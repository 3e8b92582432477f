/*
 * Checks the conversion of float samples to 16-bit integers, the bytes of the WAV header and data,
 * and the writing of a file. The small readers pick numbers and tags out of the encoded bytes at
 * fixed offsets. The file test then relies on encodeWav, comparing the bytes on disk with its
 * result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tools/sfxsynth/Wav.h"

namespace eng::sfx {
namespace {

std::uint32_t u32At(const std::vector<unsigned char>& bytes, std::size_t at) {
    // The top byte is widened to unsigned first, because shifted by 24 as an int it could reach
    // the sign bit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t{bytes[at + 3]} << 24;
}
unsigned u16At(const std::vector<unsigned char>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}
std::string idAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

TEST(Wav, SamplesAreScaledRoundedAndClamped) {
    const std::vector<float> in = {0.f, 1.f, -1.f, 0.5f, -0.25f, 2.f, -3.f, 1e-5f};
    // Full scale is 32767 both ways, so -1 gives -32767. 0.5 is 16383.5 and rounds away from zero,
    // and 1e-5 is about 0.33 and rounds to 0.
    const std::vector<std::int16_t> expected = {0, 32767, -32767, 16384, -8192, 32767, -32767, 0};
    EXPECT_EQ(toPcm16(in), expected);
}

TEST(Wav, HeaderDescribesMono16BitPcm) {
    // As bytes, -2 is fe ff and 300, which is 0x012c, is 2c 01.
    const std::vector<std::int16_t> samples = {1, -2, 300};
    const auto bytes = encodeWav(samples, 44100);
    ASSERT_EQ(bytes.size(), 44u + 6u);
    EXPECT_EQ(idAt(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, so 50 bytes give 42.
    EXPECT_EQ(u32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(idAt(bytes, 8), "WAVE");
    EXPECT_EQ(idAt(bytes, 12), "fmt ");
    EXPECT_EQ(u32At(bytes, 16), 16u);
    EXPECT_EQ(u16At(bytes, 20), 1u);      // PCM
    EXPECT_EQ(u16At(bytes, 22), 1u);      // mono
    EXPECT_EQ(u32At(bytes, 24), 44100u);  // sample rate
    EXPECT_EQ(u32At(bytes, 28), 88200u);  // byte rate
    EXPECT_EQ(u16At(bytes, 32), 2u);      // bytes per frame
    EXPECT_EQ(u16At(bytes, 34), 16u);     // bits per sample
    EXPECT_EQ(idAt(bytes, 36), "data");
    EXPECT_EQ(u32At(bytes, 40), 6u);
    // Little-endian two's complement samples.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 44, bytes.end()),
              (std::vector<unsigned char>{0x01, 0x00, 0xfe, 0xff, 0x2c, 0x01}));
}

TEST(Wav, WriteCreatesTheFolderAndTheFile) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("sfxsynth-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto file = dir / "sounds" / "x.wav";
    const std::vector<std::int16_t> samples = {5, -5, 7};
    writeWav(file, samples, 22050);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::vector<unsigned char> written((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
    EXPECT_EQ(written, encodeWav(samples, 22050));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng::sfx
