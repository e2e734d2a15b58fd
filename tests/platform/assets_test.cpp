#include <gtest/gtest.h>

#include <fstream>

#include "engine_fixture.h"
#include "platform/assets.h"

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

}  // namespace
}  // namespace bw
