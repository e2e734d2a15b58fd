// A steady frame of a running game touches no heap. The program is started as main starts it,
// with the social login and its replies, and played into a busy game; every allocation of the
// whole process is counted: operator new, and malloc where no sanitizer owns it.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "busy_game.h"

namespace bw::test {
namespace {

TEST(SteadyFrame, AllocatesNothingInABusyGameStartedAsTheProgramStartsIt) {
    BusyGame game;
    ASSERT_TRUE(game.busy());

    int steady = 0;
    for (int i = 0; i < 300; ++i) {
        const Outward before(game.run);
        const unsigned long start = allocationCount();
        game.frame();
        const unsigned long made = allocationCount() - start;
        if (!(Outward(game.run) == before)) continue;
        ++steady;
        EXPECT_EQ(made, 0u) << "frame " << game.run.clock.frame();
    }
    EXPECT_GE(steady, 200);
}

}  // namespace
}  // namespace bw::test
