/*
 * Feeds whole, damaged and odd files as byte strings to pngSize and soundLengthMs, which answer
 * either with a size or length or with an empty optional and a reason in `problem`. One PNG is
 * read from the assets; the other inputs are put together in memory, so that a single byte, chunk
 * or header field can be wrong at a time. Each test is a table of cases and one loop, which checks
 * that value and reason agree: a value comes with no reason, a refusal with one. The cases share
 * no state, as `problem` is made anew for each.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/media_headers.h"
#include "platform/read_file.h"
#include "png_file.h"
#include "wav_file.h"

namespace bw {
namespace {

std::string fileBytes(const std::string& path) {
    ReadProblem problem;
    // A file that can't be read gives an empty string and its reason is dropped, so the caller has
    // to check the size before it indexes into the bytes.
    return readFile(path, kImageFileLimit, problem).value_or("");
}

TEST(MediaHeaders, APngGivesItsSizeOnlyWhenWhole) {
    const std::string png = fileBytes(test::testAssetDir() + "/box40x20.png");
    // Stops here if the asset was not read: with an empty string, png.size() - 20 below would wrap
    // round to a huge index.
    ASSERT_GT(png.size(), 50u);
    std::string damaged = png;
    // A PNG ends with an IEND chunk of 12 bytes, and the 4 bytes before it are the checksum of the
    // last IDAT chunk. 20 from the end is thus still in that chunk's data, and its checksum no
    // longer fits.
    damaged[png.size() - 20] ^= 0x5A;  // inside the image data

    struct Case {
        const char* what;
        std::string bytes;
        // Compared as a prefix, so a case may give just the start of a long message.
        const char* problem;  // empty: readable
    };
    // The cuts follow the layout of a PNG: 20 bytes hold the signature (8), the chunk's length and
    // type (8) and the width (4) but no height, and 12 bytes off the end take away exactly the
    // IEND chunk. The oversized images have no image data, so their size must be refused before
    // the data is looked at. 4096 x 1025 keeps to the side limit but has 4198400 pixels, 4096 more
    // than allowed. A height of 2^31 would turn negative in a signed 32-bit number, and the
    // message must show it as it is.
    const Case cases[] = {
        {"whole", png, ""},
        {"empty", "", "not a PNG image"},
        {"another format", "GIF89a" + png.substr(6), "not a PNG image"},
        {"cut inside the header", png.substr(0, 20), "cut short"},
        {"cut before its end", png.substr(0, png.size() - 12), "cut short"},
        {"a damaged byte", damaged, "damaged (bad checksum of its IDAT chunk)"},
        {"16000 x 16000", test::pngFile(test::pngHeader(16000, 16000), ""),
         "too large: 16000 x 16000 (at most 4096 a side and 4194304 pixels)"},
        {"4097 wide", test::pngFile(test::pngHeader(4097, 1), ""), "too large: 4097 x 1 (at most 4096 a side"},
        {"4096 x 1025", test::pngFile(test::pngHeader(4096, 1025), ""), "too large: 4096 x 1025"},
        {"2^31 high", test::pngFile(test::pngHeader(1, 0x80000000), ""), "too large: 1 x 2147483648"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<ImageSize> size = pngSize(c.bytes, problem);
        // rfind from position 0 asks whether the message starts with the expected text.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
        // Needed beside the prefix check, since an empty expected text is a prefix of any message.
        EXPECT_EQ(problem.empty(), std::string(c.problem).empty()) << c.what << ": " << problem;
        if (std::string(c.problem).empty()) {
            // An assertion that ends the test, because the next lines read through the optional.
            ASSERT_TRUE(size) << c.what;
            EXPECT_EQ(size->width, 40);
            EXPECT_EQ(size->height, 20);
        } else {
            EXPECT_FALSE(size) << c.what;
        }
    }
}

// The image data is inflated at load, so that damage inside it is found there too; what passes is
// what the decoder takes without a word (the sizes were checked against libpng's).
TEST(MediaHeaders, APngsImageDataInflatesToExactlyItsRows) {
    using namespace test;
    const std::string header = pngHeader(2, 2);  // 2 rows of a filter byte and 8 bytes
    // Zero filter bytes mean unfiltered rows. The first row is bytes 0 to 8, so byte 9 is the
    // second row's filter, which a case below sets to 5, one past the last filter PNG knows.
    const std::string rows(18, '\0');
    const std::string stream = zlibStored(rows);
    std::string badCheck = stream;
    // A zlib stream ends with a 4-byte checksum of the inflated data, so this flip spoils the
    // checksum and leaves the rows intact.
    badCheck.back() ^= 1;
    const std::string idat = pngChunk("IDAT", stream);
    // 12 bytes are 4 colours of 3 bytes each; a palette whose length is no multiple of 3, like the
    // 4 bytes below, is refused.
    const std::string palette = pngChunk("PLTE", std::string(12, '\x40'));
    struct Case {
        const char* what;
        std::string bytes;
        int width;            // accepted: its width
        const char* problem;  // refused: the reason
    };
    // The 7 x 7 interlaced image has 14 rows over its seven passes (1, 1, 1, 2, 2, 4 and 3), each
    // a filter byte and one byte of pixels: 28 bytes, so 27 are too few. The 2 x 2 palette image
    // has 2 rows of 1 + 2 bytes, which makes 6. Taking 4 bytes off the stream removes just its
    // checksum, and still the image counts as unfilled. The case of a chunk type's first letter
    // matters: abCD may be skipped, ABCD must be understood.
    const Case cases[] = {
        {"whole", pngFile(header, stream), 2, ""},
        {"in two chunks", pngOf({header, pngChunk("IDAT", stream.substr(0, 9)), pngChunk("IDAT", stream.substr(9))}), 2,
         ""},
        {"interlaced, 1 bit a pixel", pngFile(pngHeader(7, 7, 1, 0, 1), zlibStored(std::string(28, '\0'))), 7, ""},
        {"a palette image", pngOf({pngHeader(2, 2, 8, 3), palette, pngChunk("IDAT", zlibStored(std::string(6, '\0')))}),
         2, ""},
        {"an unknown chunk it may skip", pngOf({header, pngChunk("abCD", "x"), idat}), 2, ""},
        {"not a zlib stream", pngFile(header, "la la la"), 0,
         "damaged (its image data does not inflate: unknown compression method)"},
        {"a wrong checksum of its data", pngFile(header, badCheck), 0,
         "damaged (its image data does not inflate: incorrect data check)"},
        {"a stream cut short", pngFile(header, stream.substr(0, stream.size() - 4)), 0,
         "damaged (its image data ends before its size is filled)"},
        {"a row too few", pngFile(header, zlibStored(rows.substr(1))), 0,
         "damaged (its image data ends before its size is filled)"},
        {"interlaced, a byte too few", pngFile(pngHeader(7, 7, 1, 0, 1), zlibStored(std::string(27, '\0'))), 0,
         "damaged (its image data ends before"},
        {"a byte too many", pngFile(header, zlibStored(rows + '\0')), 0,
         "damaged (more image data than its size holds)"},
        {"bytes after the stream", pngFile(header, stream + "xy"), 0,
         "damaged (bytes after the end of its image data)"},
        {"bytes after the stream in another chunk", pngOf({header, idat, pngChunk("IDAT", "xy")}), 0,
         "damaged (bytes after the end of its image data)"},
        {"an unknown row filter", pngFile(header, zlibStored(rows.substr(0, 9) + '\x05' + rows.substr(10))), 0,
         "damaged (a row of its image data has an unknown filter)"},
        {"data split by another chunk",
         pngOf({header, pngChunk("IDAT", stream.substr(0, 9)), pngChunk("tEXt", "a"),
                pngChunk("IDAT", stream.substr(9))}),
         0, "damaged (its image data is split by other chunks)"},
        {"no image data", pngOf({header}), 0, "damaged (no image data)"},
        {"a palette image without its palette", pngFile(pngHeader(2, 2, 8, 3), zlibStored(std::string(6, '\0'))), 0,
         "damaged (its palette is missing)"},
        {"a second image header", pngOf({header, header, idat}), 0, "damaged (a second image header)"},
        {"a second palette", pngOf({pngHeader(2, 2, 8, 3), palette, palette, idat}), 0, "damaged (a second palette)"},
        {"a palette of 4 bytes", pngOf({pngHeader(2, 2, 8, 3), pngChunk("PLTE", "abcd"), idat}), 0,
         "damaged (a bad palette)"},
        {"7 bits a sample", pngFile(pngHeader(2, 2, 7, 0), stream), 0, "damaged (a bad image header)"},
        {"interlace method 2", pngFile(pngHeader(2, 2, 8, 6, 2), stream), 0, "damaged (a bad image header)"},
        {"a needed chunk no decoder knows", pngOf({header, pngChunk("ABCD", "x"), idat}), 0,
         "damaged (a needed chunk ABCD that no decoder knows)"},
        {"a chunk type of digits", pngOf({header, pngChunk("12ab", "x"), idat}), 0, "damaged (a chunk of no PNG type)"},
        {"a bad checksum on a chunk of no type, named by no raw byte",
         pngOf({header, pngChunk("\x1b[1m", "x").substr(0, 12) + "CRC!", idat}), 0, "damaged (a chunk of no PNG type)"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<ImageSize> size = pngSize(c.bytes, problem);
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
        EXPECT_EQ(problem.empty(), c.width > 0) << c.what << ": " << problem;
        // A refusal counts as width 0, which no accepted case has, so one comparison serves both
        // kinds.
        EXPECT_EQ(size ? size->width : 0, c.width) << c.what;
    }
}

// Frames of silence behind a frame header; the header fixes the frame's length and samples.
std::string mp3Frames(std::uint32_t header, std::size_t frameBytes, int count) {
    std::string frame(frameBytes, '\0');
    // Writes the header with its highest byte first, as it stands in a stream: 0xFFFB9064 becomes
    // FF FB 90 64. The frame must have room for these 4 bytes.
    for (int i = 0; i < 4; ++i) frame[i] = static_cast<char>(header >> (24 - 8 * i));
    std::string out;
    for (int i = 0; i < count; ++i) out += frame;
    return out;
}

TEST(MediaHeaders, ASoundsLengthIsTheSumOfItsFrames) {
    // The frame's length follows from the header: 144 * 128000 / 44100 is 417.96, rounded down to
    // 417. A wrong length here would put the next header where it isn't looked for.
    const std::string mpeg1 = mp3Frames(0xFFFB9064, 417, 100);        // 128 kbit/s, 44.1 kHz: 1152 samples a frame
    const std::string mpeg2 = mp3Frames(0xFFF39064, 261, 50);         // 80 kbit/s, 22.05 kHz: 576 samples a frame
    const std::string padded = mp3Frames(0xFFFB9264, 418, 100);       // the same with a padding byte
    const std::string mpeg1At48kHz = mp3Frames(0xFFFB9464, 384, 10);  // 128 kbit/s, 48 kHz
    const std::string mpeg25 = mp3Frames(0xFFE318C0, 72, 8400);       // 8 kbit/s, 8 kHz: 72 ms a frame
    // The tag's size has 7 bits to a byte, so 00 00 01 00 means 128, the number of bytes that
    // follow, not 256. The length 10 is given because the header holds zero bytes, at which a
    // plain literal would end.
    std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + std::string(128, 'x');
    // This tag is 128 bytes at the very end of the file, the 3 letters included.
    const std::string id3v1 = "TAG" + std::string(125, ' ');
    struct Case {
        const char* what;
        std::string bytes;
        int lengthMs;  // -1: not a sound
    };
    // 100 frames of 1152 samples at 44100 Hz last 2612.2 ms, given as 2612, and 50 of 576 at 22050
    // Hz last 1306.1 ms. A cut frame adds nothing, nor do the 10 frames at 48 kHz, which would be
    // 240 ms more. 8400 frames of 72 ms come to 604800 ms, which is refused as too long.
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
TEST(MediaHeaders, AWavSoundIsCheckedAgainstWhatTheMixerPlays) {
    using test::wavFile;
    using test::WavFormat;
    struct Case {
        const char* what;
        std::string bytes;
        int lengthMs;         // -1: refused
        const char* problem;  // refused: the reason
    };
    // Without other fields wavFile gives 8 bytes a millisecond, so 8 * 600'000 is exactly the
    // longest sound accepted and one millisecond more is refused. At 1 sample a second, 2'200'000
    // bytes would last 2.2 billion ms, more than a 32-bit int holds. The last cases splice chunks
    // by hand and set the RIFF size to match: 0x34 counts an empty data chunk of 8 bytes on top of
    // the usual 44, while 0x1c (28) covers WAVE and the format chunk and stops right before the
    // sound.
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
        // No length is read as -1, so a refused sound and one of 0 ms stay apart.
        EXPECT_EQ(length.value_or(-1), c.lengthMs) << c.what;
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
        EXPECT_EQ(problem.empty(), c.lengthMs >= 0) << c.what << ": " << problem;
    }
}

}  // namespace
}  // namespace bw
