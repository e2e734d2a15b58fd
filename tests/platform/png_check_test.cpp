#include <gtest/gtest.h>

#include <SDL_image.h>

#include <random>

#include "engine_fixture.h"
#include "platform/png_check.h"
#include "platform/quiet_stderr.h"
#include "platform/read_file.h"
#include "png_file.h"

namespace bw {
namespace {

std::string fileBytes(const std::string& path) {
    ReadProblem problem;
    return readFile(path, kImageFileLimit, problem).value_or("");
}

TEST(PngCheck, APngGivesItsSizeOnlyWhenWhole) {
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
        {"16000 x 16000", test::pngFile(test::pngHeader(16000, 16000), ""),
         "too large: 16000 x 16000 (at most 4096 a side and 4194304 pixels)"},
        {"4097 wide", test::pngFile(test::pngHeader(4097, 1), ""), "too large: 4097 x 1 (at most 4096 a side"},
        {"4096 x 1025", test::pngFile(test::pngHeader(4096, 1025), ""), "too large: 4096 x 1025"},
        {"2^31 high", test::pngFile(test::pngHeader(1, 0x80000000), ""), "too large: 1 x 2147483648"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<ImageSize> size = pngSize(c.bytes, problem);
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
        EXPECT_EQ(problem.empty(), std::string(c.problem).empty()) << c.what << ": " << problem;
        if (std::string(c.problem).empty()) {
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
TEST(PngCheck, APngsImageDataInflatesToExactlyItsRows) {
    using namespace test;
    const std::string header = pngHeader(2, 2);  // 2 rows of a filter byte and 8 bytes
    const std::string rows(18, '\0');
    const std::string stream = zlibStored(rows);
    std::string badCheck = stream;
    badCheck.back() ^= 1;
    const std::string idat = pngChunk("IDAT", stream);
    const std::string palette = pngChunk("PLTE", std::string(12, '\x40'));
    struct Case {
        const char* what;
        std::string bytes;
        int width;            // accepted: its width
        const char* problem;  // refused: the reason
    };
    const Case cases[] = {
        {"whole", pngFile(header, stream), 2, ""},
        {"in two chunks", pngOf({header, pngChunk("IDAT", stream.substr(0, 9)), pngChunk("IDAT", stream.substr(9))}), 2,
         ""},
        {"interlaced, 1 bit a pixel", pngFile(pngHeader(7, 7, 1, 0, 1), zlibStored(std::string(28, '\0'))), 7, ""},
        {"a palette image", pngOf({pngHeader(2, 2, 8, 3), palette, pngChunk("IDAT", zlibStored(std::string(6, '\0')))}),
         2, ""},
        {"an unknown chunk it may skip", pngOf({header, pngChunk("abCD", "x"), idat}), 2, ""},
        {"empty data chunks around its data",
         pngOf({header, pngChunk("IDAT", ""), pngChunk("IDAT", stream.substr(0, 9)), pngChunk("IDAT", ""),
                pngChunk("IDAT", stream.substr(9)), pngChunk("IDAT", "")}),
         2, ""},
        {"only empty data chunks", pngOf({header, pngChunk("IDAT", ""), pngChunk("IDAT", "")}), 0,
         "damaged (its image data ends before its size is filled)"},
        {"a stream asking for a preset dictionary",
         pngFile(header, std::string("\x78\x20\0\0\0\1", 6) + stream.substr(2)), 0,
         "damaged (its image data asks for a preset dictionary)"},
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
        {"interlace method 128", pngFile(pngHeader(2, 2, 8, 6, 128), stream), 0, "damaged (a bad image header)"},
        {"interlace method 255", pngFile(pngHeader(2, 2, 8, 6, 255), stream), 0, "damaged (a bad image header)"},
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
        EXPECT_EQ(size ? size->width : 0, c.width) << c.what;
    }
}

// The rows of an 8-bit grey image, the first random; each later one's first `fresh` bytes random
// too, its filter among them (0, or 1 where a 0 stands `reach` before), and the rest a copy of the
// bytes `reach` before. No random byte equals the one `reach` before, so that no copy starts sooner.
std::string repeatingRows(std::size_t width, std::size_t height, std::size_t fresh, std::size_t reach) {
    std::mt19937 random(7);
    std::string rows;
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x <= width; ++x) {
            const std::size_t at = rows.size();
            if (y > 0 && x >= fresh) {
                rows += rows[at - reach];
                continue;
            }
            char byte = x == 0 ? '\0' : static_cast<char>(random());
            if (at >= reach && byte == rows[at - reach]) ++byte;
            rows += byte;
        }
    }
    return rows;
}

bool decodes(const std::string& png) {
    const QuietStderr quiet;
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    SDL_FreeSurface(surface);
    return surface != nullptr;
}

// The decoder inflates with the window a stream's header names, from where each of its calls
// starts: a row, or a piece of 8192 bytes of a chunk. A match that reaches further back is
// refused at load, and one within it taken, as the decoder takes and refuses them.
TEST(PngCheck, APngsMatchesReachNoFurtherBackThanItsWindow) {
    using namespace test;
    // Each row after the first repeats the one before, 513 bytes back.
    const std::string rowsAbove = repeatingRows(512, 64, 0, 513);
    // Each row after the first repeats, from its 44th pixel on, what stands 300 bytes back: as far
    // as a window of 256 reaches from the row's start (44 + 256), and further than it reaches from
    // the start of the stream's second piece, which falls inside a row.
    const std::string rowsMidway = repeatingRows(999, 256, 44, 300);
    const std::string farReach = "damaged (its image data does not inflate: invalid distance too far back)";
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;  // empty: taken
    };
    const Case cases[] = {
        {"the row above, under a window of 256", pngFile(pngHeader(512, 64, 8, 0), zlibDeflated(rowsAbove, 10, 8)),
         farReach.c_str()},
        {"the row above, under a window of 512", pngFile(pngHeader(512, 64, 8, 0), zlibDeflated(rowsAbove, 10, 9)),
         farReach.c_str()},
        {"the row above, under a window of 1024", pngFile(pngHeader(512, 64, 8, 0), zlibDeflated(rowsAbove, 10, 10)),
         ""},
        {"the row above, under a window of 4096", pngFile(pngHeader(512, 64, 8, 0), zlibDeflated(rowsAbove, 10, 12)),
         ""},
        {"the row above, under a window of 32768", pngFile(pngHeader(512, 64, 8, 0), zlibDeflated(rowsAbove, 10, 15)),
         ""},
        {"300 back from a row's 44th pixel, under a window of 256",
         pngFile(pngHeader(999, 256, 8, 0), zlibDeflated(rowsMidway, 10, 8)), farReach.c_str()},
        {"300 back from a row's 44th pixel, under a window of 512",
         pngFile(pngHeader(999, 256, 8, 0), zlibDeflated(rowsMidway, 10, 9)), ""},
    };
    for (const Case& c : cases) {
        std::string problem;
        const bool taken = pngSize(c.bytes, problem).has_value();
        EXPECT_EQ(problem, c.problem) << c.what;
        EXPECT_EQ(taken, std::string(c.problem).empty()) << c.what;
        EXPECT_EQ(decodes(c.bytes), taken) << c.what << ": " << IMG_GetError();
    }
}

}  // namespace
}  // namespace bw
