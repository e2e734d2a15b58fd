#include "game/heroine.h"

#include <functional>
#include <string>

#include "game/names.h"
#include "game_fixture.h"

namespace bw::test {
namespace {

class HeroineTest : public GameFixture {
protected:
    // A fresh run in which she has settled on the floor during the title, then a game runs.
    void playOnTheFloor(std::uint64_t seed = 1) {
        enter("topuy33", seed);
        frames(60);
        s().screens.wincon = kGameScreen;
    }
    Runner& runner() { return s().runner; }
    Obj& hero() { return s().runner.hero; }
};

TEST_F(HeroineTest, StandsOnTheFloorAndJumps135UntilRunningAgain) {
    playOnTheFloor();
    const double floorY = hero().y();
    EXPECT_GE(floorY, kFloorY);
    EXPECT_EQ(runner().jcon1, 0);

    frames(1);  // the floor test of a game frame
    ASSERT_EQ(runner().jcon1, 1);

    tap(kHeroColumn, hero().y());  // began and ended: only the first finds the jump enabled
    frames(1);
    const double jumpedAt = run->clock.nowMs();
    EXPECT_NEAR(hero().y(), floorY - 135, 1);
    EXPECT_EQ(hero().sequence(), "jump");
    EXPECT_EQ(runner().jcon1, 0);

    // In the air the floor test fails, so a further tap does nothing.
    frames(1);
    const double airY = hero().y();
    tap(kHeroColumn, airY);
    frames(1);
    EXPECT_GT(hero().y(), airY);
    EXPECT_EQ(runner().jcon1, 0);

    untilMs(jumpedAt + 750);
    EXPECT_EQ(hero().sequence(), "jump");
    untilMs(jumpedAt + 780);
    EXPECT_EQ(hero().sequence(), "right");
}

TEST_F(HeroineTest, FloorTestEnablesFrom273) {
    playOnTheFloor();
    hero().setY(272.9);
    heroFloorTest(runner());
    EXPECT_EQ(runner().jcon1, 0);
    hero().setY(273);
    heroFloorTest(runner());
    EXPECT_EQ(runner().jcon1, 1);
}

TEST_F(HeroineTest, TapWithoutEnableOrOutsideTheGameChangesNothing) {
    struct Case {
        double wincon, jcon1;
    };
    for (const Case c :
         {Case{kGameScreen, 0}, Case{kTutorialScreen, 1}, Case{kStoryScreen, 1}, Case{kFirstScreen, 1}}) {
        SCOPED_TRACE("wincon " + std::to_string(c.wincon) + " jcon1 " + std::to_string(c.jcon1));
        playOnTheFloor();
        s().screens.wincon = c.wincon;
        runner().jcon1 = c.jcon1;
        const double y = hero().y();
        scene().onHeroTap(TouchEvent{});
        EXPECT_EQ(hero().y(), y);
        EXPECT_EQ(hero().sequence(), "right");
        EXPECT_EQ(runner().jcon1, c.jcon1);
    }
}

TEST_F(HeroineTest, SwipeThresholds) {
    struct Case {
        double from, to;
        bool throws, boosts;
    };
    // clang-format off
    const Case cases[] = {
        {100, 93, true, false},   // exactly 7 left of the start
        {100, 94, false, false},
        {300, 321, false, true},  // exactly 21 right of the start
        {300, 320, false, false},
        {170, 100, false, false},  // a start beside her stores nothing
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        playOnTheFloor();
        runner().attva = 1;
        swipe(c.from, c.to);
        frames(1);
        EXPECT_EQ(bool(runner().herattack[0]), c.throws);
        EXPECT_EQ(runner().attva, c.throws ? 0 : 1);
        EXPECT_EQ(runner().mava, c.boosts ? 3 : 1);
    }
}

TEST_F(HeroineTest, ThrownAppleStartsBesideHerAndFliesLevel) {
    playOnTheFloor();
    runner().attva = 1;
    const double y = hero().y();
    scene().onSwipe({Phase::began, 100, 160, 100, 160});
    scene().onSwipe({Phase::moved, 90, 160, 100, 160});
    Obj& apple = runner().herattack[0];
    ASSERT_TRUE(apple);
    EXPECT_NEAR(apple.x(), kHeroColumn + 44, 1e-3);
    EXPECT_EQ(apple.y(), y + 29);
    EXPECT_EQ(runner().temy[0], y);
    EXPECT_EQ(s().hud.weapt.text(), "0");

    flyThrownApples(runner());
    EXPECT_NEAR(apple.x(), kHeroColumn + 44 + 8, 1e-3);
    EXPECT_EQ(apple.y(), y);
}

TEST_F(HeroineTest, BoostLasts900ms) {
    playOnTheFloor();
    swipe(300, 330);
    frames(1);
    const double boostedAt = run->clock.nowMs();
    EXPECT_EQ(runner().mava, 3);
    untilMs(boostedAt + 860);
    EXPECT_EQ(runner().mava, 3);
    untilMs(boostedAt + 900);
    EXPECT_EQ(runner().mava, 1);
}

TEST_F(HeroineTest, TwoSlots) {
    playOnTheFloor();
    runner().attva = 3;
    auto& slot = runner().herattack;
    swipe(100, 90);
    swipe(100, 90);
    frames(1);
    ASSERT_TRUE(slot[0]);
    ASSERT_TRUE(slot[1]);
    EXPECT_EQ(runner().attva, 1);

    // Both in flight: the throw is spent without an apple and without cost, for the whole touch.
    const Obj first = slot[0], second = slot[1];
    touch(Phase::began, 100, 160, 100, 160);
    touch(Phase::moved, 90, 160, 100, 160);
    frames(1);
    EXPECT_EQ(runner().attva, 1);
    EXPECT_EQ(runner().realcon, 1);
    slot[0].remove();  // as a hit would
    touch(Phase::moved, 80, 160, 100, 160);
    frames(1);
    EXPECT_FALSE(slot[0]);
    EXPECT_EQ(runner().attva, 1);

    // A new touch with slot 1 empty and slot 2 in flight throws into slot 1.
    touch(Phase::ended, 80, 160, 100, 160);
    swipe(100, 90);
    frames(1);
    EXPECT_TRUE(slot[0]);
    EXPECT_TRUE(slot[0] != first);
    EXPECT_TRUE(slot[1] == second);
    EXPECT_EQ(runner().attva, 0);
}

// At game over, a left swipe with slot 1 in flight: where the second slot tests health only for
// its throw, the touch's throw is spent all the same; where nothing waits for health, it throws.
TEST_F(HeroineTest, ADeadHeroinesSwipeWithAnAppleInFlightSpendsTheThrowByTheSecondSlotsRule) {
    struct Case {
        const char* scene;
        double realcon;
        bool throwsSecond;
    };
    const Case cases[] = {
        {"topuy33", 0, false},      // the slot's branch needs health
        {"topuy30", 1, false},      // the older rule: only the throw needs it
        {"lastrial", 1, false},     // creation stops at game over, the branch still runs
        {"chagainscene", 1, true},  // nothing waits for health
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        frames(60);
        s().screens.wincon = kGameScreen;
        runner().attva = 2;
        swipe(100, 90);
        frames(1);
        ASSERT_TRUE(runner().herattack[0]);
        s().hud.health = 0;
        frames(1);
        touch(Phase::began, 100, 160, 100, 160);
        touch(Phase::moved, 90, 160, 100, 160);
        frames(1);
        ASSERT_TRUE(runner().herattack[0]);
        EXPECT_EQ(runner().realcon, c.realcon);
        EXPECT_EQ(bool(runner().herattack[1]), c.throwsSecond);
        EXPECT_EQ(runner().attva, c.throwsSecond ? 0 : 1);
    }
}

TEST_F(HeroineTest, SlotRemoverTakesWhateverTheSlotHolds) {
    playOnTheFloor();
    runner().attva = 2;
    swipe(100, 90);
    frames(1);
    const double thrownAt = run->clock.nowMs();
    untilMs(thrownAt + 300);
    runner().herattack[0].remove();  // a hit
    untilMs(thrownAt + 500);
    swipe(100, 90);
    frames(1);
    ASSERT_TRUE(runner().herattack[0]);
    untilMs(thrownAt + 1300);
    EXPECT_FALSE(runner().herattack[0]);
}

TEST_F(HeroineTest, ContactDispatch) {
    struct Case {
        std::string name;
        std::function<Obj(Globals&)> other;
        std::function<void(Globals&, double heroY)> expectInGame;
    };
    const Case cases[] = {
        {"lolli1", [](Globals& g) { return g.items.lolli[0]; },
         [](Globals& g, double) {
             EXPECT_EQ(g.hud.score, 7);
             EXPECT_EQ(g.hud.lnos, 1);
             EXPECT_EQ(g.hud.lnot.text(), "1");
             EXPECT_FALSE(g.items.lolli[0]);
         }},
        {"lolli5", [](Globals& g) { return g.items.lolli[4]; },
         [](Globals& g, double) {
             EXPECT_EQ(g.hud.score, 7);
             EXPECT_FALSE(g.items.lolli[4]);
         }},
        {"ice2", [](Globals& g) { return g.items.ice[1]; },
         [](Globals& g, double) {
             EXPECT_EQ(g.hud.score, 13);
             EXPECT_EQ(g.hud.icenos, 1);
             EXPECT_EQ(g.hud.icet.text(), "1");
             EXPECT_FALSE(g.items.ice[1]);
             EXPECT_TRUE(g.items.ice[0]);
         }},
        {"wascor1", [](Globals& g) { return g.items.wascor[1]; },
         [](Globals& g, double heroY) { EXPECT_EQ(g.runner.hero.y(), heroY - 50); }},
        {"platform3", [](Globals& g) { return g.items.platform[2]; },
         [](Globals& g, double) { EXPECT_EQ(g.runner.jcon1, 1); }},
    };
    for (const Case& c : cases) {
        for (const double wincon : {kGameScreen, kTutorialScreen, kFirstScreen}) {
            SCOPED_TRACE(c.name + " in wincon " + std::to_string(wincon));
            playOnTheFloor();
            s().screens.wincon = wincon;
            const Obj other = c.other(s());
            ASSERT_TRUE(other);
            const double y = hero().y();
            // Each beginning contact acts once; its end does nothing.
            contact(hero(), other, Phase::began);
            contact(hero(), other, Phase::ended);
            if (wincon == kGameScreen) {
                c.expectInGame(s(), y);
                continue;
            }
            EXPECT_TRUE(other);
            EXPECT_EQ(s().hud.score, 0);
            EXPECT_EQ(hero().y(), y);
            EXPECT_EQ(runner().jcon1, 0);
        }
    }
}

}  // namespace
}  // namespace bw::test
