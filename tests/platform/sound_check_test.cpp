#include <gtest/gtest.h>

#include "mp3_file.h"
#include "platform/converted_sound.h"
#include "platform/mp3_stream.h"
#include "platform/sound_check.h"
#include "wav_file.h"

namespace bw {
namespace {

using test::mp3Frames;
using test::mp3Tone;

// Samples a channel that decoding an MP3's frames gives.
std::int64_t decodedSamples(const std::string& mp3) {
    Mp3Stream stream(mp3);
    std::int64_t samples = 0;
    std::string problem;
    EXPECT_TRUE(stream.walk(problem, [&](std::string_view decoded) {
        samples += static_cast<std::int64_t>(decoded.size()) / (2 * stream.channels());
        return true;
    })) << problem;
    return samples;
}

struct SoundCase {
    const char* what;
    std::string bytes;
    int lengthMs;         // -1: refused
    const char* problem;  // refused: the reason
};

// Checks the case's sound, expecting its length or its reason; the sound, when taken.
std::optional<CheckedSound> expectChecked(const SoundCase& c) {
    std::string problem;
    std::optional<CheckedSound> sound = checkSound(c.bytes, problem);
    EXPECT_EQ(sound ? sound->lengthMs : -1, c.lengthMs) << c.what;
    EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
    EXPECT_EQ(problem.empty(), c.lengthMs >= 0) << c.what << ": " << problem;
    return sound;
}

// The decoder that plays a stream walks its frames at load: what it counts is all it decodes,
// whatever is around or between the frames; a stream whose format or layer changes, that holds
// more frames than its info frame says, that ends in damage or that holds no frame is refused.
TEST(SoundCheck, AnMp3IsWhatItsDecoderFindsInIt) {
    const std::string mpeg1 = mp3Frames(0xFFFB9064, 417, 100);        // 128 kbit/s, 44.1 kHz: 1152 samples a frame
    const std::string mpeg2 = mp3Frames(0xFFF39064, 261, 50);         // 80 kbit/s, 22.05 kHz: 576 samples a frame
    const std::string padded = mp3Frames(0xFFFB9264, 418, 100);       // the same with a padding byte
    const std::string mpeg25 = mp3Frames(0xFFE318C0, 72, 8400);       // 8 kbit/s, 8 kHz: 72 ms a frame
    const std::string layerIII = mp3Frames(0xFFFB9464, 384, 100);     // 128 kbit/s, 48 kHz: 1152 samples a frame
    const std::string layerI = mp3Frames(0xFFFF9464, 288, 100);       // 288 kbit/s, 48 kHz: 384 samples a frame
    const std::string mpeg25At11kHz = mp3Frames(0xFFE310C0, 52, 50);  // 8 kbit/s, 11.025 kHz
    const std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + std::string(128, 'x');
    const std::string id3v1 = "TAG" + std::string(125, ' ');
    const std::string apeFooter =
        std::string("APETAGEX\xd0\x07\0\0\x20\0\0\0\0\0\0\0\0\0\0\0", 24) + std::string(8, '\0');
    const std::string tone = mp3Tone(100);  // 5 frames of 1152 samples, with the encoder's delay
    const std::string toneWithInfo = mp3Tone(100, 44100, true);
    const SoundCase cases[] = {
        {"MPEG 1 layer III", mpeg1, 2612, ""},
        {"MPEG 2 layer III", mpeg2, 1306, ""},
        {"padded frames", padded, 2612, ""},
        {"encoded frames", tone, 130, ""},
        {"tags before and after", id3v2 + mpeg1 + id3v1, 2612, ""},
        {"an ID3v2 tag over a few encoded frames", id3v2 + tone, 130, ""},
        {"encoded frames and an APE tag", tone + apeFooter, 130, ""},
        {"encoded frames and an ID3v1 tag", tone + id3v1, 130, ""},
        {"a VBR info frame over encoded frames, which says the encoder's delay and padding", toneWithInfo, 100, ""},
        {"a VBR info frame over fewer frames than it says", toneWithInfo.substr(0, toneWithInfo.size() - 300), 53, ""},
        {"a VBR info frame over more frames than it says", toneWithInfo + tone, -1,
         "it holds 10 frames where its info frame says 5"},
        {"a last frame cut short", mpeg1 + mpeg1.substr(0, 200), 2612, ""},
        {"an encoded stream cut inside its last frame", tone.substr(0, tone.size() - 50), 104, ""},
        // The decoder finds the frames again after a byte that is none; so does the check.
        {"a byte between frames, and 10 minutes and 4.8 s of them after it",
         mpeg25.substr(0, 72) + std::string(1, '\0') + mpeg25, -1, "longer than 10 minutes"},
        {"MPEG 2.5 layer III of 10 minutes and 4.8 s", mpeg25, -1, "longer than 10 minutes"},
        {"frames at 11.025 kHz after two at 8 kHz", mpeg25.substr(0, 144) + mpeg25At11kHz, -1,
         "its format changes at byte 144"},
        {"frames at 48 kHz after those at 44.1 kHz", mpeg1 + mp3Frames(0xFFFB9464, 384, 10), -1,
         "its format changes at byte 41700"},
        {"MPEG 1 layer I", layerI, 800, ""},
        {"a layer I frame after layer III ones", layerIII + layerI.substr(0, 288), -1,
         "its frames change layer at byte 38400"},
        {"layer III frames after layer I ones", layerI + layerIII, -1, "its frames change layer at byte 28800"},
        {"frames and then more junk than the decoder looks through", tone + std::string(5000, 'x'), -1,
         "damaged after the frame at byte "},
        {"one frame, which the decoder cannot tell from junk", mpeg25.substr(0, 72), -1, "not an MP3 or WAV sound"},
        {"no frames", std::string(500, 'x'), -1, "not an MP3 or WAV sound"},
        {"empty", "", -1, "not an MP3 or WAV sound"},
    };
    for (const SoundCase& c : cases) {
        const std::optional<CheckedSound> sound = expectChecked(c);
        if (!sound) continue;
        // Played, it decodes to what it was counted.
        EXPECT_EQ(decodedSamples(c.bytes), sound->frames) << c.what;
    }
}

// The play decodes no further than the load counted: the frame that reaches the count is cut
// there, and no frame after it is decoded.
TEST(SoundCheck, AnMp3IsDecodedNoFurtherThanAsked) {
    const std::string mp3 = mp3Frames(0xFFFB9064, 417, 10);  // 1152 samples a frame, 11520 in all
    const struct {
        std::int64_t most, handedOn;
        int pieces;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {1152, 1152, 1}, {1153, 1153, 2}, {11520, 11520, 10}, {20000, 11520, 10}};
    for (const auto& c : cases) {
        Mp3Stream stream(mp3);
        std::int64_t handedOn = 0;
        int pieces = 0;
        std::string problem;
        EXPECT_TRUE(stream.walk(
            problem,
            [&](std::string_view samples) {
                handedOn += static_cast<std::int64_t>(samples.size()) / (2 * stream.channels());
                ++pieces;
                return true;
            },
            c.most))
            << problem;
        EXPECT_EQ(handedOn, c.handedOn) << c.most;
        EXPECT_EQ(pieces, c.pieces) << c.most;
    }
}

// Only what the mixer handles passes: its formats, channels, rates and sample sizes, and a length
// within the bound; the length never wraps.
TEST(SoundCheck, AWavSoundIsCheckedAgainstWhatTheMixerPlays) {
    using test::wavFile;
    using test::WavFormat;
    std::string bogusGuid = WavFormat{}.subFormatTail;
    bogusGuid[13] ^= 1;
    const SoundCase cases[] = {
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
        {"an extensible header whose sub-format GUID is not one",
         wavFile({.tag = 0xFFFE, .subFormatTail = bogusGuid}, 100), -1, "a WAV sound of an unknown sub-format"},
        {"an extensible header that says less follows than its sub-format",
         wavFile({.tag = 0xFFFE, .extensionBytes = 0}, 100), -1, "damaged (its extensible format is cut short)"},
        {"no channels", wavFile({.channels = 0}, 100), -1, "a WAV sound of 0 channels (1 to 8 are played)"},
        {"9 channels", wavFile({.channels = 9}, 900), -1, "a WAV sound of 9 channels (1 to 8 are played)"},
        {"12-bit samples", wavFile({.bits = 12, .blockBytes = 2}, 100), -1,
         "a WAV sound of 12-bit plain samples (plain of 8, 16, 24 or 32 bits and float of 32 are played)"},
        {"64-bit float", wavFile({.tag = 3, .bits = 64}, 800), -1, "a WAV sound of 64-bit float samples"},
        {"a block size its samples do not fill", wavFile({.bits = 16, .blockBytes = 3}, 300), -1,
         "damaged (its block of samples is not its channels' samples)"},
        {"10 minutes and 1 ms", wavFile({}, 8 * 600'001), -1, "longer than 10 minutes"},
        {"exactly 10 minutes", wavFile({}, 8 * 600'000), 600'000, ""},
        {"cut inside its sound", wavFile({}, 800).substr(0, 400), -1, "a WAV file cut short inside its sound chunk"},
        {"no format", std::string("RIFF\x04\x00\x00\x00WAVE", 12), -1, "a WAV file without its format or its sound"},
        {"a format and no sound", wavFile({}, 8).substr(0, 36).replace(4, 4, std::string("\x1c\0\0\0", 4)), -1,
         "a WAV file without its sound"},
        {"no format before the sound", std::string("RIFF\x0c\x00\x00\x00WAVEdata\x00\x00\x00\x00", 20), -1,
         "a WAV file whose sound comes before any format"},
        {"a sound before the format",
         "RIFF" + std::string("\x34\0\0\0WAVEdata\0\0\0\0", 16) + wavFile({}, 8).substr(12), -1,
         "a WAV file whose sound comes before any format"},
        {"a format chunk too short for a format, before a whole one",
         "RIFF" + std::string("\x3c\0\0\0WAVEfmt \x08\0\0\0\x01\0\x01\0\x40\x1f\0\0", 24) + wavFile({}, 8).substr(12),
         -1, "a WAV file whose format chunk is too short for a format"},
        {"a RIFF size that ends before the sound", "RIFF" + std::string("\x1c\0\0\0", 4) + wavFile({}, 8).substr(8), -1,
         "a WAV file whose RIFF size ends before its sound"},
    };
    for (const SoundCase& c : cases) expectChecked(c);
}

// A WAV's chunks are read as common readers read them: a recorder that streams leaves the sizes
// it cannot know yet at 0xFFFFFFFF (the RIFF size also at 0), the chunks and the sound then going
// to the end of the file; the byte after an odd chunk is its pad byte, whatever it holds. What
// the check takes for the format and the sound is what was written there; where common readers
// would read the chunks differently, the file is refused.
TEST(SoundCheck, AWavIsReadAsCommonReadersReadItsChunks) {
    using test::littleEndian;
    using test::riffWave;
    std::string sound(4000, '\0');  // 500 ms of 8-bit mono at 8 kHz
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<char>(i % 251);
    const std::string format = test::wavFormatChunk({});
    const std::string data = test::wavChunk("data", sound);
    const std::string streamed = "data" + littleEndian(0xFFFFFFFF, 4) + sound;
    const std::string odd = test::wavChunk("LIST", "abc");
    // From the pad byte on, a sound of 177 bytes (22 ms); read past the pad byte, an unknown chunk
    // of no bytes, then one that covers those 177.
    std::string hidden(177, '\x80');
    hidden.replace(0, 9, '\0' + test::wavChunk("JUNK", std::string(168, '\0')).substr(0, 8));
    const std::string behindPad = odd + "data" + littleEndian(177, 4) + hidden;
    auto withRiffSize = [](std::string wav, std::uint32_t size) { return wav.replace(4, 4, littleEndian(size, 4)); };
    const SoundCase cases[] = {
        {"its sizes written", riffWave(format + data), 500, ""},
        {"its sound's size unknown", riffWave(format + streamed), 500, ""},
        {"its sound's size and RIFF size unknown", withRiffSize(riffWave(format + streamed), 0xFFFFFFFF), 500, ""},
        {"its sound's size unknown and a RIFF size of 0", withRiffSize(riffWave(format + streamed), 0), 500, ""},
        {"a RIFF size of 0 over sizes written", withRiffSize(riffWave(format + data), 0), 500, ""},
        {"its sound's size unknown, in a RIFF size that ends before the file", riffWave(format + streamed) + "junk",
         500, ""},
        {"its sound's size unknown, of 10 minutes and 1 ms",
         riffWave(format + "data" + littleEndian(0xFFFFFFFF, 4) + std::string(8 * 600'001, '\x80')), -1,
         "longer than 10 minutes"},
        {"an odd chunk and its pad byte before the format", riffWave(odd + '\0' + format + data), 500, ""},
        {"an odd chunk and a pad byte that is not zero", riffWave(format + odd + 'x' + data), 500, ""},
        {"a short sound that starts at an odd chunk's pad byte, before the sound", riffWave(format + behindPad + data),
         500, ""},
        {"an odd chunk and a pad byte before a sound, all sizes unknown",
         withRiffSize(riffWave(format + odd + '\0' + streamed), 0xFFFFFFFF), 500, ""},
        {"an odd chunk without its pad byte before the format", riffWave(odd + format + data), -1,
         "a WAV file cut short inside a chunk before its sound"},
        {"a RIFF size that ends inside the format",
         withRiffSize(riffWave(format + data), static_cast<std::uint32_t>(4 + format.size() - 2)), -1,
         "a WAV file whose RIFF size ends inside its format chunk"},
        {"a RIFF size that ends inside the sound",
         withRiffSize(riffWave(format + data), static_cast<std::uint32_t>(4 + format.size() + 8 + 2000)), -1,
         "a WAV file whose RIFF size ends inside its sound chunk"},
        {"a format after the sound", riffWave(data + format), -1, "a WAV file whose sound comes before any format"},
    };
    for (const SoundCase& c : cases) {
        const std::optional<CheckedSound> checked = expectChecked(c);
        if (!checked) continue;
        EXPECT_EQ(checked->layout.rate, 8000) << c.what;
        EXPECT_EQ(checked->layout.channels, 1) << c.what;
        EXPECT_EQ(checked->layout.bits, 8) << c.what;
        EXPECT_EQ(c.bytes.substr(checked->dataAt, checked->dataBytes), sound) << c.what;
    }
}

// The mixer is handed a WAV's format and sound as checked, and nothing of the rest of the file.
TEST(SoundCheck, TheMixerGetsOnlyTheWavChunksTheCheckWalked) {
    const test::WavFormat format{.channels = 2, .rate = 44100, .bits = 16};
    const std::string plain = test::wavFile(format, 400);
    // A list chunk before the format and junk past the RIFF size, as the check skips them.
    std::string dressed = plain.substr(0, 12) + "LIST" + std::string("\x05\0\0\0abcde\0", 10) + plain.substr(12) +
                          std::string(300, '\xff');
    dressed.replace(4, 4, std::string("\x36\x02\0\0", 4));  // the RIFF size: 566 bytes of chunks
    std::string problem;
    const std::optional<CheckedSound> sound = checkSound(dressed, problem);
    const std::optional<CheckedSound> plainSound = checkSound(plain, problem);
    ASSERT_TRUE(sound && plainSound) << problem;
    EXPECT_EQ(convertedSound(dressed, *sound, kCountedFormat, problem),
              convertedSound(plain, *plainSound, kCountedFormat, problem));
}

}  // namespace
}  // namespace bw
