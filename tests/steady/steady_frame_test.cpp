// A steady frame of a running game touches no heap. The program is started as main starts it,
// with the social login and its replies, and played into a busy game; every allocation of the
// whole process is counted: operator new, and malloc where no sanitizer owns it.
#include <gtest/gtest.h>

#include <vector>

#include "allocation_counter.h"
#include "busy_game.h"

namespace bw::test {
namespace {

// Apples thrown down at the top speed onto the floor, far enough apart to meet only the floor
// (or what stands on it), all landing in one step: each contact begins in Box2D's time-of-impact
// pass, and more of them at once than the busy game brings by itself. The last shower's apples
// go first, so that Box2D holds no more contacts than the game has already made room for.
constexpr int kFastApples = 16;
void dropFastApples(std::vector<Obj>& apples) {
    for (Obj& apple : apples) apple.remove();
    apples.clear();
    for (int k = 0; k < kFastApples; ++k) {
        Obj apple = stage().newImage("fastApple", "chocapple.png", -40 + 1200.0 * k / kFastApples, -200);
        apple.addBody({.type = BodyType::dynamicBody});
        apple.setVelocity(0, 1800);
        apples.push_back(apple);
    }
}

TEST(SteadyFrame, AllocatesNothingInABusyGameStartedAsTheProgramStartsIt) {
    BusyGame game;
    ASSERT_TRUE(game.busy());

    // A minute of play, with a shower of fast apples every ten seconds.
    std::vector<Obj> apples;
    apples.reserve(kFastApples);
    int steady = 0;
    for (int i = 1; i <= 1800; ++i) {
        if (i % 300 == 0) dropFastApples(apples);
        const Outward before(game.run);
        const unsigned long start = allocationCount();
        game.frame();
        const unsigned long made = allocationCount() - start;
        if (!(Outward(game.run) == before)) continue;
        ++steady;
        EXPECT_EQ(made, 0u) << "frame " << game.run.clock.frame();
    }
    EXPECT_GE(steady, 1200);
}

}  // namespace
}  // namespace bw::test
