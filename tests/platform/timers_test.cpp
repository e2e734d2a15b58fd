/*
 * Pins down when timers fire, on a clock that moves in frames of a thirtieth of a second. Each
 * test advances the clock and then calls fireDue, so a timer runs in the first frame whose time
 * has reached its due time. Callbacks note the frame or a letter, and the notes are compared with
 * the schedule worked out by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/timers.h"

namespace bw {
namespace {

struct TimerCase {
    const char* what;
    int ms;
    int count;
    int frames;
    std::vector<std::int64_t> runFrames;  // the frame of each run
    // Lets GoogleTest name the case in its output instead of printing the struct's bytes.
    friend std::ostream& operator<<(std::ostream& out, const TimerCase& c) { return out << c.what; }
};

class TimerDueTimes : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerDueTimes, FireInTheFirstFrameThatReachedTheirDueTime) {
    const TimerCase& c = GetParam();
    Clock clock;
    Timers timers(clock);
    std::vector<std::int64_t> runs;
    timers.after(c.ms, c.count, [&] { runs.push_back(clock.frame()); });
    for (int i = 0; i < c.frames; ++i) {
        // The clock moves before the timers fire, so the first pass happens in frame 1, at 33.3
        // ms, even for a timer with no delay.
        clock.advance();
        timers.fireDue();
    }
    EXPECT_EQ(runs, c.runFrames);
}

// Repeats count from the previous due time, not from the frame that ran it. At 50 ms the runs are
// due at 50, 100 and 150 ms, hence frames 2, 3 and 5; counting from frame 2, at 66.7 ms, would put
// the second run in frame 4.
INSTANTIATE_TEST_SUITE_P(Timers, TimerDueTimes,
                         ::testing::Values(
                             // 100 ms is exactly frame 3.
                             TimerCase{"once", 100, 1, 6, {3}},
                             TimerCase{"three times without drift", 50, 3, 8, {2, 3, 5}},
                             // Runs at 30, 60, 90 | 120, 150, 180 | 210, 240, 270, 300 ms: every due run fires.
                             TimerCase{"catches up inside a frame", 10, 0, 3, {1, 1, 1, 2, 2, 2, 3, 3, 3, 3}},
                             TimerCase{"zero delay", 0, 2, 3, {1, 1}}, TimerCase{"negative delay", -5, 1, 3, {1}},
                             // A zero delay for ever counts as 1 ms, so the pass ends: 33 runs by 33.3 ms.
                             TimerCase{"zero delay for ever", 0, 0, 1, std::vector<std::int64_t>(33, 1)}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the spaces of the description are replaced.
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(Timers, StartFromTheFrameTheyWereMadeIn) {
    Clock clock;
    Timers timers(clock);
    clock.advance();
    clock.advance();
    std::int64_t fired = -1;
    // Made in frame 2, at 66.7 ms, so it is due at 166.7 ms, which is frame 5. Counted from the
    // clock's start it would already fire in frame 3.
    timers.after(100, 1, [&] { fired = clock.frame(); });
    for (int i = 0; i < 6; ++i) {
        clock.advance();
        timers.fireDue();
    }
    EXPECT_EQ(fired, 5);
}

TEST(Timers, DueRunsFireByDueTimeThenCreation) {
    Clock clock;
    Timers timers(clock);
    std::string order;
    timers.after(100, 1, [&] { order += "A"; });
    timers.after(90, 1, [&] { order += "B"; });
    timers.after(100, 1, [&] { order += "C"; });
    timers.after(45, 2, [&] { order += "D"; });  // 45 and 90 ms: the second run ties with B
    for (int i = 0; i < 3; ++i) {
        clock.advance();
        timers.fireDue();
    }
    // D runs alone in frame 2. Frame 3 owes B and D at 90 ms, then A and C at 100 ms; B and A go
    // first in their ties because they were made earlier.
    EXPECT_EQ(order, "DBDAC");
    EXPECT_EQ(timers.pending(), 0u);
}

TEST(Timers, TimerMadeByATimerRunsInThePassOnlyWhenAlreadyDue) {
    Clock clock;
    Timers timers(clock);
    std::vector<std::string> runs;
    timers.after(100, 1, [&] {
        runs.push_back("outer@" + std::to_string(clock.frame()));
        timers.after(0, 1, [&] { runs.push_back("zero@" + std::to_string(clock.frame())); });
        // Due 10 ms after frame 3, at 110 ms, so it waits for frame 4, at 133.3 ms.
        timers.after(10, 1, [&] { runs.push_back("ten@" + std::to_string(clock.frame())); });
    });
    for (int i = 0; i < 5; ++i) {
        clock.advance();
        timers.fireDue();
    }
    EXPECT_EQ(runs, (std::vector<std::string>{"outer@3", "zero@3", "ten@4"}));
}

TEST(Timers, CountedTimersStopAndForeverKeepsGoing) {
    Clock clock;
    Timers timers(clock);
    int counted = 0, forever = 0;
    timers.after(100, 3, [&] { ++counted; });
    timers.after(100, 0, [&] { ++forever; });
    for (int i = 0; i < 300; ++i) {  // 10 s
        clock.advance();
        timers.fireDue();
    }
    EXPECT_EQ(counted, 3);
    // The hundredth run is due at exactly 10 s, the time of the last frame, so a rounding error in
    // the clock would lose it.
    EXPECT_EQ(forever, 100);
    EXPECT_EQ(timers.pending(), 1u);
}

}  // namespace
}  // namespace bw
