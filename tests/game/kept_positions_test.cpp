#include "game_fixture.h"

namespace bw::test {
namespace {

// The green monster walks two points a frame from x 400 and hops once it is 65 points in front
// of the heroine: at exactly x 220, her column being exactly 155, 89 frames after the frame it
// came in. Read through the physics' floats it stood at 220.00001 then, and hopped a frame late.
TEST_F(GameFixture, TheGreenMonsterHopsAtExactlyItsReach) {
    enter("topuy33");
    startGameNow();
    while (!s().monsters.monstergn) {
        s().hud.health = 5;
        frames(1);
    }
    const std::int64_t cameIn = run->clock.frame();
    while (s().monsters.mongva == 0 && run->clock.frame() < cameIn + 120) {
        s().hud.health = 5;
        frames(1);
    }
    EXPECT_EQ(run->clock.frame(), cameIn + 89);
    EXPECT_EQ(s().monsters.monstergn.x(), 220);
    EXPECT_EQ(s().runner.hero.x(), 155);
}

}  // namespace
}  // namespace bw::test
