#include <gtest/gtest.h>

#include <fstream>

#include "engine_fixture.h"
#include "platform/assets.h"
#include "png_file.h"

namespace bw {
namespace {

// A font that cannot be opened stops the game with its file's name and the reason.
TEST(Assets, AFontThatCannotBeOpenedIsNamedWithItsReason) {
    const std::string dir = test::testAssetDir();
    std::ofstream(dir + "/empty.ttf");
    std::ofstream(dir + "/words.ttf") << "not a font at all\n";
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {dir + "/empty.ttf", "cannot load font \"" + dir + "/empty.ttf\": the file is empty"},
        {dir + "/missing.ttf", "cannot load font \"" + dir + "/missing.ttf\": No such file or directory"},
        {dir + "/words.ttf", "cannot load font \"" + dir + "/words.ttf\": "},
    };
    for (const Case& c : cases) {
        Assets assets;
        assets.setFontFile(c.file);
        const std::string error = test::assetErrorOf([&] { assets.font(16); });
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

// An image is read again when it is first drawn, and checked as at load: a file changed since to
// one too large to decode is named, not decoded.
TEST(Assets, AnImageIsCheckedAgainWhenDecoded) {
    const std::string dir = test::testAssetDir();
    std::filesystem::copy_file(dir + "/box40x20.png", dir + "/later.png",
                               std::filesystem::copy_options::overwrite_existing);
    Assets assets;
    assets.setDir(dir);
    EXPECT_EQ(assets.imageSize("later.png", "box").width, 40);
    std::ofstream(dir + "/later.png", std::ios::binary | std::ios::trunc)
        << test::pngFile(test::pngHeader(16000, 16000), std::string(1000, '\0'));
    EXPECT_EQ(test::assetErrorOf([&] { assets.image("later.png", "box"); }),
              "cannot load image \"" + dir +
                  "/later.png\" for box: too large: 16000 x 16000 (at most 4096 a side and 4194304 pixels)");
}

// All images together have a budget of pixels, each file counted once at its latest size: five of
// the largest fill it, and an image that takes them past it is refused, at load or when drawn.
TEST(Assets, AllImagesTogetherStayInTheirBudget) {
    const std::string dir = test::testAssetDir() + "/budget";
    std::filesystem::create_directories(dir);
    // 4096 x 1024 pixels of one bit: the largest image, in half a megabyte.
    const std::string largest =
        test::pngFile(test::pngHeader(4096, 1024, 1, 0), test::zlibStored(std::string(1024 * 513, '\0')));
    const std::string small = test::pngFile(test::pngHeader(1, 1, 1, 0), test::zlibStored(std::string(2, '\0')));
    auto write = [&](const std::string& file, const std::string& bytes) {
        std::ofstream(dir + "/" + file, std::ios::binary | std::ios::trunc) << bytes;
    };
    for (int i = 1; i <= 5; ++i) write("large" + std::to_string(i) + ".png", largest);
    write("small1.png", small);
    write("small2.png", small);
    const std::string over = "\" for it: over the budget of all images together (20971520 pixels)";

    Assets assets;
    assets.setDir(dir);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(assets.imageSize("large" + std::to_string(i) + ".png", "it").width, 4096);
    EXPECT_EQ(assets.imageSize("small1.png", "it").width, 1);
    EXPECT_EQ(assets.imageSize("large1.png", "it").width, 4096);  // named again, counted once
    EXPECT_EQ(assets.imageSize("small2.png", "it").width, 1);
    // Drawn, an image named before is read again, and still counted once: there is no room for it
    // twice.
    EXPECT_TRUE(assets.image("large1.png", "it"));
    EXPECT_EQ(test::assetErrorOf([&] { assets.imageSize("large5.png", "it"); }),
              "cannot load image \"" + dir + "/large5.png" + over);

    // A file grown since its load counts at its new size when it is drawn.
    write("small1.png", largest);
    EXPECT_TRUE(assets.image("small2.png", "it"));
    EXPECT_EQ(test::assetErrorOf([&] { assets.image("small1.png", "it"); }),
              "cannot load image \"" + dir + "/small1.png" + over);
}

}  // namespace
}  // namespace bw
