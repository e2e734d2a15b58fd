#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/media_headers.h"
#include "platform/read_file.h"

namespace bw {
namespace {

std::string fileBytes(const std::string& path) {
    ReadProblem problem;
    return readFile(path, kImageFileLimit, problem).value_or("");
}

TEST(MediaHeaders, APngGivesItsSizeOnlyWhenWhole) {
    const std::string png = fileBytes(test::testAssetDir() + "/box40x20.png");
    ASSERT_GT(png.size(), 50u);
    std::string damaged = png;
    damaged[png.size() - 20] ^= 0x5A;  // inside the image data

    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;  // empty: readable
    };
    const Case cases[] = {
        {"whole", png, ""},
        {"empty", "", "not a PNG image"},
        {"another format", "GIF89a" + png.substr(6), "not a PNG image"},
        {"cut inside the header", png.substr(0, 20), "cut short"},
        {"cut before its end", png.substr(0, png.size() - 12), "cut short"},
        {"a damaged byte", damaged, "damaged (bad checksum of its IDAT chunk)"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<ImageSize> size = pngSize(c.bytes, problem);
        EXPECT_EQ(problem, c.problem) << c.what;
        if (std::string(c.problem).empty()) {
            ASSERT_TRUE(size) << c.what;
            EXPECT_EQ(size->width, 40);
            EXPECT_EQ(size->height, 20);
        } else {
            EXPECT_FALSE(size) << c.what;
        }
    }
}

// Frames of silence behind a frame header; the header fixes the frame's length and samples.
std::string mp3Frames(std::uint32_t header, std::size_t frameBytes, int count) {
    std::string frame(frameBytes, '\0');
    for (int i = 0; i < 4; ++i) frame[i] = static_cast<char>(header >> (24 - 8 * i));
    std::string out;
    for (int i = 0; i < count; ++i) out += frame;
    return out;
}

TEST(MediaHeaders, ASoundsLengthIsTheSumOfItsFrames) {
    const std::string mpeg1 = mp3Frames(0xFFFB9064, 417, 100);   // 128 kbit/s, 44.1 kHz: 1152 samples a frame
    const std::string mpeg2 = mp3Frames(0xFFF39064, 261, 50);    // 80 kbit/s, 22.05 kHz: 576 samples a frame
    const std::string padded = mp3Frames(0xFFFB9264, 418, 100);  // the same with a padding byte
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

}  // namespace
}  // namespace bw
