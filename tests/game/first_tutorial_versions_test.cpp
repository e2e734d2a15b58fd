// topuy3 to topuy5: topuy3's game acts on every screen, topuy4 and topuy5 wait for the game.
#include "tutorial_road.h"

namespace bw::test {
namespace {

using FirstTutorialVersionsTest = TutorialRoad;

// topuy3's load timers make their objects over the start screen, where they stand still until
// play takes them over; topuy4's make nothing before play.
TEST_F(FirstTutorialVersionsTest, OnlyTopuy3sTimersFillTheFirstScreens) {
    for (const auto& [name, spawnsOffGame] : {std::pair{"topuy3", true}, std::pair{"topuy4", false}}) {
        SCOPED_TRACE(name);
        enter(name);
        untilMs(12100);
        const Monsters& m = s().monsters;
        EXPECT_EQ(s().screens.wincon, kFirstScreen);
        ASSERT_EQ(bool(m.monstergn), spawnsOffGame);
        EXPECT_EQ(bool(m.monster), spawnsOffGame);
        EXPECT_EQ(bool(s().items.ice[0]), spawnsOffGame);
        if (!spawnsOffGame) continue;
        frames(15);
        const double x = m.monstergn.x();
        const double iceY = s().items.ice[0].y();
        frames(15);
        EXPECT_EQ(m.monstergn.x(), x);
        EXPECT_EQ(s().items.ice[0].y(), iceY);  // no bobbing either

        startGameNow();
        frames(1);
        EXPECT_NEAR(m.monstergn.x(), x - 2, 0.01);  // mava + 1
    }
}

// Ticks outside the game are lost: a game begun at 47 s meets both monsters at the next 12 s
// tick, the first apples at the next 7 s tick, ice creams at 55 s and the shop at 60 s.
TEST_F(FirstTutorialVersionsTest, Topuy4sSpawnersWaitForTheNextTickAfterPlay) {
    enter("topuy4");
    untilMs(47000);
    startGameNow();
    s().hud.health = 99;  // whatever hits her, the game goes on
    const struct {
        const char* what;
        const Obj& object;
        double dueMs;
    } spawns[] = {
        {"monsters", s().monsters.monstergn, 48000},
        {"apples", s().items.wea[0], 49000},
        {"ice creams", s().items.ice[0], 55000},
        {"shop", s().shop.shop, 60000},
    };
    for (const auto& spawn : spawns) {
        SCOPED_TRACE(spawn.what);
        untilMs(spawn.dueMs - 40);
        EXPECT_FALSE(spawn.object);
        untilMs(spawn.dueMs);
        EXPECT_TRUE(spawn.object);
    }
}

// A right swipe in the end menu boosts the game's world too in topuy3, so a play within 900 ms
// starts at 3 points a frame.
TEST_F(FirstTutorialVersionsTest, ASwipeBeforePlayBoostsTheGameOnlyInTopuy3) {
    for (const auto& [name, speed] : {std::pair{"topuy3", 3.0}, std::pair{"topuy4", 1.0}, std::pair{"topuy5", 1.0}}) {
        SCOPED_TRACE(name);
        enter(name);
        playToEndMenu();
        swipe(400, 430, 310);  // below the menu's buttons
        frames(1);
        play();
        const double x = s().world.bac[0].x();
        frames(1);
        EXPECT_EQ(s().world.bac[0].x(), x - speed);
    }
}

}  // namespace
}  // namespace bw::test
