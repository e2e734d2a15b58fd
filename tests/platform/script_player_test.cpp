#include "platform/headless/script_player.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace bw {
namespace {

const char* const kScript =
    "1 tap 10 10\n"
    "3 touch began 20 20\n"
    "3 touch moved 30 20\n"
    "5 touch ended 30 20\n";

using ScriptedRun = test::EngineTest;

// Each frame, asked in turn, gets its own touches and no other's.
TEST_F(ScriptedRun, EachFrameInTurnGetsItsOwnTouches) {
    std::vector<std::string> got;
    run->input.addScreenTouchListener([&](const TouchEvent& e) {
        got.push_back(std::to_string(run->clock.frame()) + " " + phaseName(e.phase) + " " +
                      std::to_string(static_cast<int>(e.x)));
    });
    ScriptPlayer touches(InputScript(kScript, "touches"));
    for (std::int64_t frame = 1; frame <= 6; ++frame) {
        touches.queueTouchesOf(frame, run->input);
        frames(1);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1 began 10", "1 ended 10", "3 began 20", "3 moved 30", "5 ended 30"}));
}

// A frame skipped, asked again or asked before the first would lose touches, or play them twice
// or early: it is a fault of the caller's, which it is told of.
TEST(ScriptPlayer, AFrameOutOfTurnIsAnError) {
    const std::vector<std::vector<std::int64_t>> outOfTurn = {
        {2},           // frame 1 skipped
        {0},           // before the first
        {1, 2, 4},     // frame 3, which has touches, skipped
        {1, 2, 2},     // asked again
        {1, 2, 3, 1},  // back to the start
    };
    for (const std::vector<std::int64_t>& frames : outOfTurn) {
        Input input;
        ScriptPlayer touches(InputScript(kScript, "touches"));
        for (std::size_t i = 0; i + 1 < frames.size(); ++i) touches.queueTouchesOf(frames[i], input);
        EXPECT_THROW(touches.queueTouchesOf(frames.back(), input), std::logic_error) << "frame " << frames.back();
    }
}

}  // namespace
}  // namespace bw
