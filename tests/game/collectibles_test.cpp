/*
 * Checks the platforms and the lollipops, ice creams and apples of topuy33: where they are placed,
 * how they move and recycle, what a pickup counts, and when timers remove or bring them back. The
 * tests load the scene through the fixture, put it in the game state, then set positions, health
 * or screen by hand and call the game's functions directly. Contacts are made with contact() and
 * timers are run with untilMs(), whose times are counted from a clock reading taken around the
 * event. Results are read from the same shared state that the game code writes.
 */
#include "game/collectibles.h"

#include <algorithm>
#include <string>

#include "game/names.h"
#include "game_fixture.h"

namespace bw::test {
namespace {

class CollectiblesTest : public GameFixture {
protected:
    // A run in the game state straight from load.
    void enterInGame(std::uint64_t seed = 1) {
        // Loading comes first and the screen is set by hand after it, so no earlier screen has to
        // be played through. Health stays as loaded, which is enough for the makers and the popup
        // to work.
        enter("topuy33", seed);
        s().screens.wincon = kGameScreen;
    }
    // Looked up at each call rather than kept, as several tests load the scene again in a loop.
    Collectibles& items() { return s().items; }
};

TEST_F(CollectiblesTest, PlatformHeightsStayWithin91To210) {
    // Both start outside the expected range on the wrong side, so the first height seen replaces
    // them.
    double lowest = 1000, highest = -1000;
    auto see = [&](double h) {
        // Heights are whole numbers, though held as doubles.
        EXPECT_EQ(h, static_cast<int>(h));
        lowest = std::min(lowest, h);
        highest = std::max(highest, h);
    };
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        enterInGame(seed);
        for (double h : items().plapo) see(h);
        for (int round = 0; round < 100; ++round) {
            // Putting the third platform at -200 is what sets off a recycling, so each round draws
            // three new heights.
            items().platform[2].setX(-200);
            recyclePlatforms();
            for (int p = 0; p < 3; ++p) {
                ASSERT_TRUE(items().lrav[p]);
                see(*items().lrav[p]);
                EXPECT_EQ(items().platform[p].y(), *items().lrav[p]);
            }
        }
    }
    // Equality asks that both ends really turn up, not just that nothing passes them. The 8 seeds
    // of 100 rounds give 2400 recycled heights over 120 possible values; far fewer rounds could
    // miss an end.
    EXPECT_EQ(lowest, 91);
    EXPECT_EQ(highest, 210);
}

TEST_F(CollectiblesTest, LoadLayoutTiesItemsToPlatforms) {
    enterInGame();
    // Heights are drawn by seed, so the items are checked by their offset from the platform: 25
    // above for a lollipop, 21 above for a wascor.
    const auto& plapo = items().plapo;
    EXPECT_EQ(items().lolli[0].x(), 850);
    EXPECT_EQ(items().lolli[0].y(), plapo[0] - 25);
    EXPECT_EQ(items().lolli[3].x(), 1750);
    EXPECT_EQ(items().lolli[4].x(), 2600);
    EXPECT_EQ(items().lolli[4].y(), plapo[2] - 25);
    EXPECT_EQ(items().wascor[2].x(), 2685);
    EXPECT_EQ(items().wascor[2].y(), plapo[2] - 21);
    EXPECT_FALSE(items().wascor[0].visible());
}

TEST_F(CollectiblesTest, RecyclesAtMinus200NotMinus199) {
    enterInGame();
    Obj& platform3 = items().platform[2];
    platform3.setX(-199);
    recyclePlatforms();
    EXPECT_EQ(platform3.x(), -199);
    // `lrav` holds no value until the first recycling, which shows that -199 set nothing off.
    EXPECT_FALSE(items().lrav[0]);

    items().lolli[1].remove();  // picked before the recycling
    platform3.setX(-200);
    recyclePlatforms();
    const double lrav1 = *items().lrav[0], lrav2 = *items().lrav[1], lrav3 = *items().lrav[2];
    // Items keep their offsets from the new places: lollipop 0 is 50 left of the first platform
    // (985 - 50 = 935), and wascor 1 is 85 right of the second (1785 + 85 = 1870).
    EXPECT_EQ(items().platform[0].x(), 985);
    EXPECT_EQ(items().platform[1].x(), 1785);
    EXPECT_EQ(platform3.x(), 2685);
    EXPECT_EQ(items().lolli[0].x(), 935);
    EXPECT_EQ(items().lolli[0].y(), lrav1 - 25);
    EXPECT_EQ(items().lolli[4].x(), 2685);
    EXPECT_EQ(items().lolli[4].y(), lrav3 - 25);
    EXPECT_EQ(items().wascor[1].x(), 1870);
    EXPECT_EQ(items().wascor[1].y(), lrav2 - 21);

    // It comes back on the platform's new place.
    scene().respawnLollipop(1);
    ASSERT_TRUE(items().lolli[1]);
    EXPECT_EQ(items().lolli[1].x(), 1035);
    EXPECT_EQ(items().lolli[1].y(), lrav1 - 25);
}

TEST_F(CollectiblesTest, LollipopsWobbleWithinTheirBounds) {
    enterInGame();
    const double x0 = items().lolli[0].x();
    double low[2] = {0, 0}, high[2] = {0, 0};
    // 200 frames are enough for both lollipops to swing to both ends. The two have slightly
    // different bounds, 15 and 15.4, so each is tracked by itself.
    for (int frame = 0; frame < 200; ++frame) {
        moveCollectibles(1);
        for (int k = 0; k < 2; ++k) {
            low[k] = std::min(low[k], items().lolli[k].rotation());
            high[k] = std::max(high[k], items().lolli[k].rotation());
        }
    }
    EXPECT_NEAR(high[0], 15, 1e-9);
    EXPECT_NEAR(low[0], -15, 1e-9);
    EXPECT_NEAR(high[1], 15.4, 1e-9);
    EXPECT_NEAR(low[1], -15.4, 1e-9);
    // Each call with 1 moves the lollipop 1 to the left, whatever its rotation.
    EXPECT_EQ(items().lolli[0].x(), x0 - 200);
}

TEST_F(CollectiblesTest, IceCreamSpacing) {
    struct Case {
        double ice1, ice2, want1, want2;
    };
    // clang-format off
    const Case cases[] = {
        {400, 380, 400, 340},
        {380, 400, 320, 400},
        {350, 350, 350, 350},
        {400, 359, 400, 359},
        {359, 400, 359, 400},
    };
    // clang-format on
    enterInGame();
    // At a gap of 20 the left one is moved further left, but not alike: ice 1 goes from 380 to
    // 340, ice 0 from 380 to 320. A gap of 41 is left alone, and so are equal positions.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ice1) + " / " + std::to_string(c.ice2));
        items().ice[0].setX(c.ice1);
        items().ice[1].setX(c.ice2);
        spaceIceCreams();
        EXPECT_EQ(items().ice[0].x(), c.want1);
        EXPECT_EQ(items().ice[1].x(), c.want2);
    }
}

TEST_F(CollectiblesTest, IcePopupOnlyWithHealthAndRemovedByTheFirstTimer) {
    enterInGame();
    Obj& hero = s().runner.hero;
    // Read before the contact, as the popup's timer runs from there.
    const double firstAt = run->clock.nowMs();
    contact(hero, items().ice[0]);
    ASSERT_TRUE(items().jusic);
    EXPECT_EQ(items().just1.text(), "+1");

    untilMs(firstAt + 500);
    contact(hero, items().ice[1]);  // replaces the popup
    ASSERT_TRUE(items().jusic);
    // The second popup is only 1000 ms old here, yet it goes: the first timer removes whichever
    // popup is showing.
    untilMs(firstAt + 1500);  // the first pickup's timer
    EXPECT_FALSE(items().jusic);
    EXPECT_FALSE(items().just1);

    // Game over: the pickup still counts, with no popup.
    s().hud.health = 0;
    scene().spawnIceCreams();  // makes nothing now
    EXPECT_FALSE(items().ice[0]);
    // Health is raised just long enough to make new ice creams, then dropped again so that the
    // contact itself happens at game over.
    s().hud.health = 1;
    scene().spawnIceCreams();
    s().hud.health = 0;
    contact(hero, items().ice[0]);
    // Three pickups at 13 each, the last one made without health.
    EXPECT_EQ(s().hud.score, 39);
    EXPECT_EQ(s().hud.icenos, 3);
    EXPECT_FALSE(items().jusic);
}

TEST_F(CollectiblesTest, LollipopRespawnsAfter10sOnlyInAGame) {
    for (const double healthAtRespawn : {5.0, 0.0}) {
        SCOPED_TRACE("health " + std::to_string(healthAtRespawn));
        enterInGame();
        contact(s().runner.hero, items().lolli[2]);
        EXPECT_FALSE(items().lolli[2]);
        const double pickedAt = run->clock.nowMs();
        untilMs(pickedAt + 9950);
        EXPECT_FALSE(items().lolli[2]);
        // Changed only after the pickup and just before the timer fires, so it is the health at
        // the respawn that decides, not the health at the pickup.
        s().hud.health = healthAtRespawn;
        untilMs(pickedAt + 10000);
        EXPECT_EQ(bool(items().lolli[2]), healthAtRespawn >= 1);
    }
}

TEST_F(CollectiblesTest, AppleCatchAndLoss) {
    enterInGame();
    Obj& hero = s().runner.hero;
    scene().dropAppleWave();
    ASSERT_TRUE(items().wea[0]);
    // The end of a contact must not catch the apple; the contact after it, with the default phase,
    // does.
    contact(items().wea[0], hero, Phase::ended);
    EXPECT_TRUE(items().wea[0]);
    contact(items().wea[0], hero);
    EXPECT_FALSE(items().wea[0]);
    EXPECT_EQ(s().hud.score, 3);
    EXPECT_EQ(s().runner.attva, 1);
    EXPECT_EQ(s().hud.weapt.text(), "1");

    // Lost on a monster: gone, nothing counted.
    s().monsters.monstergn = stage().newImage("monstergn", "chocapple.png", 400, 260);
    scene().dropSecondApple();
    ASSERT_TRUE(items().wea[1]);
    contact(items().wea[1], s().monsters.monstergn);
    EXPECT_FALSE(items().wea[1]);
    EXPECT_EQ(s().hud.score, 3);
    EXPECT_EQ(s().runner.attva, 1);

    // Outside the game a contact does nothing.
    scene().dropThirdApple();
    // Switched only after the drop, as no apple is made outside the game screen.
    s().screens.wincon = kTutorialScreen;
    contact(items().wea[2], hero);
    EXPECT_TRUE(items().wea[2]);
    EXPECT_EQ(s().hud.score, 3);
}

TEST_F(CollectiblesTest, AppleWaveTimers) {
    enterInGame();
    scene().dropAppleWave();
    // The second apple drops 2 s after the wave and the third after 4 s. The first is gone by 5 s,
    // the other two by 6 s.
    const double waveAt = run->clock.nowMs();
    untilMs(waveAt + 2000);
    EXPECT_TRUE(items().wea[1]);
    EXPECT_FALSE(items().wea[2]);
    untilMs(waveAt + 4000);
    EXPECT_TRUE(items().wea[2]);
    untilMs(waveAt + 5000);
    EXPECT_FALSE(items().wea[0]);
    EXPECT_TRUE(items().wea[1]);
    untilMs(waveAt + 6000);
    EXPECT_FALSE(items().wea[1]);
    EXPECT_FALSE(items().wea[2]);
}

TEST_F(CollectiblesTest, MakersSkipOutsideAGame) {
    struct Case {
        double wincon, health;
    };
    // Each case breaks one condition alone: three have health on a wrong screen, the last has the
    // game screen without health.
    for (const Case c :
         {Case{kFirstScreen, 5}, Case{kStoryScreen, 5}, Case{kTutorialScreen, 5}, Case{kGameScreen, 0}}) {
        SCOPED_TRACE("wincon " + std::to_string(c.wincon) + " health " + std::to_string(c.health));
        enterInGame();
        // Loading has already made ice creams and lollipops, so they are cleared first; otherwise
        // the checks below would find those and not what the makers did.
        scene().removeIceCreams();
        items().lolli[0].remove();
        s().screens.wincon = c.wincon;
        s().hud.health = c.health;
        scene().spawnIceCreams();
        scene().dropAppleWave();
        scene().dropSecondApple();
        scene().dropThirdApple();
        scene().respawnLollipop(0);
        EXPECT_FALSE(items().ice[0]);
        EXPECT_FALSE(items().ice[1]);
        for (const Obj& apple : items().wea) EXPECT_FALSE(apple);
        EXPECT_FALSE(items().lolli[0]);
    }
}

}  // namespace
}  // namespace bw::test
