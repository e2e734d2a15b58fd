#include <gtest/gtest.h>

#include "platform/sound_check.h"
#include "wav_file.h"

namespace bw {
namespace {

// Frames of silence behind a frame header; the header fixes the frame's length and samples.
std::string mp3Frames(std::uint32_t header, std::size_t frameBytes, int count) {
    std::string frame(frameBytes, '\0');
    for (int i = 0; i < 4; ++i) frame[i] = static_cast<char>(header >> (24 - 8 * i));
    std::string out;
    for (int i = 0; i < count; ++i) out += frame;
    return out;
}

TEST(SoundCheck, ASoundsLengthIsTheSumOfItsFrames) {
    const std::string mpeg1 = mp3Frames(0xFFFB9064, 417, 100);        // 128 kbit/s, 44.1 kHz: 1152 samples a frame
    const std::string mpeg2 = mp3Frames(0xFFF39064, 261, 50);         // 80 kbit/s, 22.05 kHz: 576 samples a frame
    const std::string padded = mp3Frames(0xFFFB9264, 418, 100);       // the same with a padding byte
    const std::string mpeg1At48kHz = mp3Frames(0xFFFB9464, 384, 10);  // 128 kbit/s, 48 kHz
    const std::string mpeg25 = mp3Frames(0xFFE318C0, 72, 8400);       // 8 kbit/s, 8 kHz: 72 ms a frame
    std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + std::string(128, 'x');
    const std::string id3v1 = "TAG" + std::string(125, ' ');
    struct Case {
        const char* what;
        std::string bytes;
        int lengthMs;  // -1: not a sound
    };
    const Case cases[] = {
        {"MPEG 1 layer III", mpeg1, 2612},
        {"MPEG 2 layer III", mpeg2, 1306},
        {"padded frames", padded, 2612},
        {"tags before and after", id3v2 + mpeg1 + id3v1, 2612},
        {"a last frame cut short", mpeg1 + mpeg1.substr(0, 200), 2612},
        {"frames at another rate after the first", mpeg1 + mpeg1At48kHz, 2612},
        {"MPEG 2.5 layer III of 10 minutes and 4.8 s", mpeg25, -1},
        {"no frames", std::string(500, 'x'), -1},
        {"layer II", mp3Frames(0xFFFD9064, 417, 10), -1},
        {"empty", "", -1},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<int> length = soundLengthMs(c.bytes, problem);
        EXPECT_EQ(length.value_or(-1), c.lengthMs) << c.what;
        EXPECT_EQ(problem.empty(), c.lengthMs >= 0) << c.what << ": " << problem;
    }
}

// Only what the mixer handles passes: its formats, channels, rates and sample sizes, and a length
// within the bound; the length never wraps.
TEST(SoundCheck, AWavSoundIsCheckedAgainstWhatTheMixerPlays) {
    using test::wavFile;
    using test::WavFormat;
    struct Case {
        const char* what;
        std::string bytes;
        int lengthMs;         // -1: refused
        const char* problem;  // refused: the reason
    };
    const Case cases[] = {
        {"16-bit stereo at 44.1 kHz", wavFile({.channels = 2, .rate = 44100, .bits = 16}, 176400), 1000, ""},
        {"float at 48 kHz", wavFile({.tag = 3, .rate = 48000, .bits = 32}, 96000), 500, ""},
        {"24-bit in the extensible header", wavFile({.tag = 0xFFFE, .rate = 48000, .bits = 24}, 14400), 100, ""},
        {"1 sample a second", wavFile({.rate = 1}, 2'200'000), -1,
         "a WAV sound of 1 samples a second (8000 to 192000 are played)"},
        {"384 kHz", wavFile({.rate = 384000}, 100), -1, "a WAV sound of 384000 samples a second"},
        {"an unknown format", wavFile({.tag = 0x9999}, 100), -1,
         "a WAV sound of format 0x9999 (only plain or float samples are played)"},
        {"an unknown format in the extensible header", wavFile({.tag = 0xFFFE, .subTag = 2}, 100), -1,
         "a WAV sound of format 0x0002 (only plain or float samples are played)"},
        {"no channels", wavFile({.channels = 0}, 100), -1, "a WAV sound of 0 channels (1 to 8 are played)"},
        {"9 channels", wavFile({.channels = 9}, 900), -1, "a WAV sound of 9 channels (1 to 8 are played)"},
        {"12-bit samples", wavFile({.bits = 12, .blockBytes = 2}, 100), -1,
         "a WAV sound of 12-bit plain samples (plain of 8, 16, 24 or 32 bits and float of 32 are played)"},
        {"64-bit float", wavFile({.tag = 3, .bits = 64}, 800), -1, "a WAV sound of 64-bit float samples"},
        {"a block size its samples do not fill", wavFile({.bits = 16, .blockBytes = 3}, 300), -1,
         "damaged (its block of samples is not its channels' samples)"},
        {"10 minutes and 1 ms", wavFile({}, 8 * 600'001), -1, "longer than 10 minutes"},
        {"exactly 10 minutes", wavFile({}, 8 * 600'000), 600'000, ""},
        {"cut inside its sound", wavFile({}, 800).substr(0, 400), -1, "a WAV file without its format or its sound"},
        {"no format before the sound", std::string("RIFF\x04\x00\x00\x00WAVEdata\x00\x00\x00\x00", 20), -1,
         "a WAV file without its format or its sound"},
        {"a sound before the format, as the mixer refuses",
         "RIFF" + std::string("\x34\0\0\0WAVEdata\0\0\0\0", 16) + wavFile({}, 8).substr(12), -1,
         "a WAV file without its format or its sound"},
        {"a format chunk too short for a format, before a whole one",
         "RIFF" + std::string("\x3c\0\0\0WAVEfmt \x08\0\0\0\x01\0\x01\0\x40\x1f\0\0", 24) + wavFile({}, 8).substr(12),
         -1, "a WAV file without its format or its sound"},
        {"a RIFF size that ends before the sound, as far as the mixer reads",
         "RIFF" + std::string("\x1c\0\0\0", 4) + wavFile({}, 8).substr(8), -1,
         "a WAV file without its format or its sound"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<int> length = soundLengthMs(c.bytes, problem);
        EXPECT_EQ(length.value_or(-1), c.lengthMs) << c.what;
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
        EXPECT_EQ(problem.empty(), c.lengthMs >= 0) << c.what << ": " << problem;
    }
}

}  // namespace
}  // namespace bw
