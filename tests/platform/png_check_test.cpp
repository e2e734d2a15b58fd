#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/png_check.h"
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

}  // namespace
}  // namespace bw
