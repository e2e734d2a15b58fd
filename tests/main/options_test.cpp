/*
 * Checks how the command line becomes Options, and how the numbers in it are read. parseOptions
 * takes the arguments, fills the Options passed in and returns true, or returns false and leaves a
 * message in the error string. parseNumber is tested directly for three number types, then once
 * more through parseOptions to show that options follow the same rules. Tables of cases hold the
 * accepted and refused spellings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "main/options.h"
#include "platform/parse_number.h"

namespace bw {
namespace {

TEST(Options, ReadsEveryOption) {
    Options o;
    std::string error;
    // Each option that takes a value is followed by it as a separate argument. Both --dump and
    // --screenshot appear twice, to show that a repeat adds to what came before and does not
    // replace it.
    ASSERT_TRUE(parseOptions({"--headless",
                              "--scene",
                              "topuy29",
                              "--frames",
                              "120",
                              "--seed",
                              "7",
                              "--input",
                              "in.txt",
                              "--trace",
                              "-",
                              "--dump",
                              "0,30",
                              "--dump",
                              "5",
                              "--screenshot",
                              "90:shot.png",
                              "--screenshot",
                              "60:early.png",
                              "--platform",
                              "Android",
                              "--assets",
                              "/tmp/art"},
                             o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "topuy29");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.record.inputFile, "in.txt");
    EXPECT_EQ(o.record.traceFile, "-");
    // \"0,30\" and the later \"5\" end up in one set, so the frames come out in ascending order
    // whatever order they were given in.
    EXPECT_EQ(o.record.dumpFrames, (std::set<std::int64_t>{0, 5, 30}));
    ASSERT_EQ(o.record.screenshots.size(), 2u);
    // Screenshots keep the order of the command line and are not sorted by frame: 90 was given
    // first and stays first.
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
    // Without --frames the value stays empty, which keeps \"not given\" apart from a given 0.
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_EQ(o.seed, 1u);
}

// One reader for every number: a value as written, rounded to the type, then held to its range.
TEST(Options, NumbersAreReadOneWayEverywhere) {
    // One text with what it should read as for a signed whole number, an unsigned one and a
    // double. The same text may suit one type and not another: \"-3\" is refused as unsigned, and
    // \"1e3\" is accepted as a double alone.
    struct Case {
        const char* text;
        std::optional<std::int64_t> whole;  // nothing: refused
        std::optional<std::uint64_t> nonNegative;
        std::optional<double> real;
    };
    // The long numbers sit on the limits of the types. 9223372036854775807 is the largest signed
    // 64-bit value and 18446744073709551615 the largest unsigned one; one more than that fits
    // neither whole type but still reads as a double, rounded to the nearest. 1e400 is beyond a
    // double's range and is refused, while 1e-400 rounds to 0 and is accepted.
    const Case cases[] = {
        {"12", 12, 12u, 12.0},
        {"007", 7, 7u, 7.0},
        {"0", 0, 0u, 0.0},
        {"-0", 0, 0u, 0.0},
        {"-00", 0, 0u, 0.0},
        {"-3", -3, {}, -3.0},
        {"+3", {}, {}, {}},
        {"1.5", {}, {}, 1.5},
        {"1e3", {}, {}, 1000.0},
        {"1e-400", {}, {}, 0.0},
        {"-1e-400", {}, {}, 0.0},
        {"1e400", {}, {}, {}},
        {"inf", {}, {}, {}},
        {"nan", {}, {}, {}},
        {"18446744073709551615", {}, 18446744073709551615u, 18446744073709551615.0},
        {"9223372036854775807", 9223372036854775807, 9223372036854775807u, 9223372036854775807.0},
        {"18446744073709551616", {}, {}, 18446744073709551616.0},
        {"", {}, {}, {}},
        {"-", {}, {}, {}},
        {"--0", {}, {}, {}},
        {" 1", {}, {}, {}},
        {"1 ", {}, {}, {}},
        {"0x10", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // 99 is not a value in the table, so a reader that reported success without storing its
        // result would fail the comparison.
        std::int64_t whole = 99;
        std::uint64_t nonNegative = 99;
        double real = 99;
        // The condition of ?: is evaluated in full before the chosen branch, so whole is read
        // after parseNumber has written it. A refusal becomes an empty optional, which compares
        // equal to an empty entry in the table.
        EXPECT_EQ(parseNumber(c.text, whole) ? std::optional(whole) : std::nullopt, c.whole) << c.text;
        EXPECT_EQ(parseNumber(c.text, nonNegative) ? std::optional(nonNegative) : std::nullopt, c.nonNegative)
            << c.text;
        EXPECT_EQ(parseNumber(c.text, real) ? std::optional(real) : std::nullopt, c.real) << c.text;
        // An empty optional is not equal to 0.0, so refused texts skip this. The sign needs its
        // own check because -0.0 == 0.0 holds, and the comparison above would let a negative zero
        // through.
        if (c.real == 0.0) {
            EXPECT_FALSE(std::signbit(real)) << c.text << ": -0 is 0";
        }
    }
    // The same rule seen through the options: \"-0\" counts as 0 even for the unsigned seed,
    // although \"-3\" is refused there.
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions({"--headless", "--frames", "-0", "--seed", "-0"}, o, error)) << error;
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.seed, 0u);
}

TEST(Options, RejectsBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The --dump and --screenshot rows about bad values also pass --headless, so the value is the
    // one thing left to complain about; the last two rows leave it out to get the message that it
    // is needed. An empty item in a --dump list is refused in the middle and at the end, and a
    // screenshot needs both a frame and a file name around its colon.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"topuy33"}, "unknown option 'topuy33'"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--headless", "--frames", "-1"}, "bad value '-1' for --frames"},
        {{"--headless", "--frames", "12x"}, "bad value '12x' for --frames"},
        {{"--seed", "-3"}, "bad value '-3' for --seed"},
        {{"--seed", "18446744073709551616"}, "bad value '18446744073709551616' for --seed"},
        {{"--headless", "--frames", "1e3"}, "bad value '1e3' for --frames"},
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
        // Fresh for each case, so neither options nor a message can carry over from the case
        // before.
        Options o;
        std::string error;
        // If a bad command line is accepted, the message it should have produced tells which case
        // it was.
        EXPECT_FALSE(parseOptions(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace bw
