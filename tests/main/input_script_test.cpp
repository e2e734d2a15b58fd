/*
 * Feeds script text to InputScript and checks the touches that come out, or the message of the
 * InputScriptError that stops it. The tests go through parse(), which drains a script with next()
 * until that returns nothing. They cover how lines turn into touches and their start points, how
 * bad lines are reported, and how many touch events one frame may hold.
 */
#include <gtest/gtest.h>

#include "platform/headless/input_script.h"

namespace bw {
namespace {

// The name given to the script is fixed because it comes back, in quotes, at the front of the
// error messages. An InputScriptError passes straight through to the caller, and the touches
// collected so far are lost with it.
std::vector<ScriptedTouch> parse(const std::string& text) {
    InputScript script(text, "moves.txt");
    std::vector<ScriptedTouch> touches;
    while (std::optional<ScriptedTouch> touch = script.next()) touches.push_back(*touch);
    return touches;
}

TEST(InputScript, TouchesStartWhereTheirLastBeganWas) {
    // A tap yields a began and an ended in the same frame, while comments and blank lines yield
    // nothing: four touch lines and two taps make 8 touches.
    auto touches = parse(
        "# a swipe, then a tap\n"
        "\n"
        "2 touch began 10 20   # left of her\n"
        "3 touch moved 4.5 21\n"
        "3 touch ended 1 22\n"
        "7 tap 300 40\n"
        "8 touch moved 310 41\n"
        "9 tap 1e-400 -0\n");
    struct Expected {
        std::int64_t frame;
        Phase phase;
        double x, y, xStart, yStart;
    };
    // The move in frame 8 follows a tap that has already ended, yet it still starts at 300 40: a
    // start point lasts until the next began. In frame 9, 1e-400 is too small for a double and
    // reads as 0, and -0 compares equal to 0.
    const Expected expected[] = {
        {2, Phase::began, 10, 20, 10, 20},   {3, Phase::moved, 4.5, 21, 10, 20},  {3, Phase::ended, 1, 22, 10, 20},
        {7, Phase::began, 300, 40, 300, 40}, {7, Phase::ended, 300, 40, 300, 40}, {8, Phase::moved, 310, 41, 300, 40},
        {9, Phase::began, 0, 0, 0, 0},       {9, Phase::ended, 0, 0, 0, 0},
    };
    // Has to stop the test on a mismatch, since the loop indexes expected by the position in
    // touches.
    ASSERT_EQ(touches.size(), std::size(expected));
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const TouchEvent& e = touches[i].event;
        EXPECT_EQ(touches[i].frame, expected[i].frame) << i;
        EXPECT_EQ(e.phase, expected[i].phase) << i;
        EXPECT_EQ(e.x, expected[i].x) << i;
        EXPECT_EQ(e.y, expected[i].y) << i;
        EXPECT_EQ(e.xStart, expected[i].xStart) << i;
        EXPECT_EQ(e.yStart, expected[i].yStart) << i;
    }
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
    struct Case {
        std::string secondLine;
        std::string error;
    };
    // A line with a million fields too many must give the same plain message as one with a single
    // field too many.
    std::string longLine = "4 touch began 1 2";
    for (int i = 0; i < 1'000'000; ++i) longLine += " 1";
    const Case cases[] = {
        {"0 tap 1 2", "\"moves.txt\":2: frame '0' is not a whole number of 1 or more"},
        {"x tap 1 2", "\"moves.txt\":2: frame 'x' is not a whole number of 1 or more"},
        {"1 tap 1 2", "\"moves.txt\":2: frame 1 is before frame 3 of an earlier line"},
        {"4", "\"moves.txt\":2: missing event (touch or tap)"},
        {"4 swipe 1 2", "\"moves.txt\":2: unknown event 'swipe' (expected touch or tap)"},
        {"4 touch began 1", "\"moves.txt\":2: expected FRAME touch began|moved|ended X Y"},
        {"4 tap 1 2 3", "\"moves.txt\":2: expected FRAME tap X Y"},
        {"4 touch held 1 2", "\"moves.txt\":2: unknown phase 'held' (expected began, moved or ended)"},
        {"4 tap 1,5 2", "\"moves.txt\":2: x '1,5' is not a number"},
        {"4 tap 1 nan", "\"moves.txt\":2: y 'nan' is not a number"},
        {"4 tap 1e400 2", "\"moves.txt\":2: x '1e400' is not a number"},
        {"-0 tap 1 2", "\"moves.txt\":2: frame '-0' is not a whole number of 1 or more"},
        {longLine, "\"moves.txt\":2: expected FRAME touch began|moved|ended X Y"},
    };
    for (const Case& c : cases) {
        try {
            parse("3 tap 5 5\n" + c.secondLine + "\n5 tap 6 6\n");
            // Reached when parse() returns without throwing; the cut to 40 characters keeps the
            // million-field line out of the report.
            ADD_FAILURE() << "accepted: " << c.secondLine.substr(0, 40);
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The bound holds per frame: a full frame is fine, and the next frame starts its count afresh.
TEST(InputScript, AFrameHoldsAtMostItsBoundOfTouchEvents) {
    std::string full;
    // A tap counts as two touch events, so half the bound in lines fills frame 2 exactly: 500 taps
    // for a bound of 1000.
    for (std::size_t i = 0; i < kMostTouchesInAFrame / 2; ++i) full += "2 tap 1 1\n";
    EXPECT_EQ(parse(full + "3 touch began 1 1\n").size(), kMostTouchesInAFrame + 1);
    try {
        parse(full + "2 touch began 1 1\n");
        ADD_FAILURE() << "accepted a frame past the bound";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "\"moves.txt\":501: more than 1000 touch events in frame 2");
    }
}

}  // namespace
}  // namespace bw
