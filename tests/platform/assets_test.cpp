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
        try {
            assets.font(16);
            ADD_FAILURE() << "opened " << c.file;
        } catch (const AssetError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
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
    try {
        assets.image("later.png", "box");
        ADD_FAILURE() << "decoded";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "cannot load image \"later.png\" for box: too large: 16000 x 16000 (at most 4096 a side and 4194304 "
                  "pixels)");
    }
}

}  // namespace
}  // namespace bw
