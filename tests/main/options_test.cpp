#include <gtest/gtest.h>

#include "main/options.h"

namespace bw {
namespace {

TEST(Options, ReadsEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions({"--headless", "--scene", "topuy29", "--frames", "120", "--seed", "7", "--input", "in.txt",
                              "--trace", "-", "--dump", "0,30", "--dump", "5", "--screenshot", "90:shot.png",
                              "--screenshot", "60:early.png", "--platform", "Android", "--assets", "/tmp/art"},
                             o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "topuy29");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.record.inputFile, "in.txt");
    EXPECT_EQ(o.record.traceFile, "-");
    EXPECT_EQ(o.record.dumpFrames, (std::set<std::int64_t>{0, 5, 30}));
    ASSERT_EQ(o.record.screenshots.size(), 2u);
    EXPECT_EQ(o.record.screenshots[0].frame, 90);
    EXPECT_EQ(o.record.screenshots[0].file, "shot.png");
    EXPECT_EQ(o.record.screenshots[1].frame, 60);
    EXPECT_EQ(o.platform, "Android");
    EXPECT_EQ(o.assetDir, "/tmp/art");
}

TEST(Options, NothingGivenMeansStartUpInTheWindow) {
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.scene, "");
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_EQ(o.seed, 1u);
}

TEST(Options, RejectsBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"topuy33"}, "unknown option 'topuy33'"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--headless", "--frames", "-1"}, "bad value '-1' for --frames"},
        {{"--headless", "--frames", "12x"}, "bad value '12x' for --frames"},
        {{"--seed", "-3"}, "bad value '-3' for --seed"},
        {{"--headless", "--dump", "3,,4"}, "bad value '3,,4' for --dump"},
        {{"--headless", "--dump", "3,"}, "bad value '3,' for --dump"},
        {{"--headless", "--screenshot", "shot.png"}, "bad value 'shot.png' for --screenshot"},
        {{"--headless", "--screenshot", "x:shot.png"}, "bad value 'x:shot.png' for --screenshot"},
        {{"--headless", "--screenshot", "4:"}, "bad value '4:' for --screenshot"},
        {{"--scene", ""}, "bad value '' for --scene"},
        {{"--input", "in.txt"}, "--input, --trace, --dump and --screenshot need --headless"},
        {{"--dump", "3"}, "--input, --trace, --dump and --screenshot need --headless"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace bw
