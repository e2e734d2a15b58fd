// The parked-platform versions topuy22 to topuy25: start screen, platforms parked only in the
// tutorial, the high tutorial jump, and their own heights, pins and tutorial apples.
#include <array>
#include <functional>
#include <string>

#include "game_fixture.h"

namespace bw::test {
namespace {

struct Parked {
    const char* scene;
    double tutorialStartY;
    double gameStartHeroY;
    bool applesExpire;
};
constexpr Parked kParked[] = {
    {"topuy22", 56, 56, false},
    {"topuy23", 56, 56, false},
    {"topuy24", 56, 56, true},
    {"topuy25", 160, 156, true},
};
constexpr double kPlatformLoadX[3] = {900, 1700, 2600};

using Heights = std::array<double, 3>;

class ParkedVersionsTest : public GameFixture {
protected:
    void play() {
        openEndMenu();
        pressBetweenFrames(s().stepsz.pgimz);
    }
    void gameOver() {
        s().hud.health = 0;
        frames(1);
    }
    Heights platformHeights() {
        Heights ys{};
        for (int k = 0; k < 3; ++k) ys[k] = s().items.platform[k].y();
        return ys;
    }
};

// Load, apple, continue, a jump, play, play again and main menu, with what each leaves.
TEST_F(ParkedVersionsTest, EachVersionRunsTheRoadFromTheStartScreenAndBack) {
    for (const Parked& v : kParked) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        Screens& sc = s().screens;
        Obj& heroz = s().runnerz.hero;
        Obj& hero = s().runner.hero;
        EXPECT_TRUE(sc.vfirbu && !sc.vfirbu1);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(s().items.platform[k].y(), s().items.plapo[k]);
            EXPECT_FALSE(sc.prp[k]);
        }
        for (const Obj& heart : s().hud.hearti) EXPECT_FALSE(heart);
        EXPECT_EQ(effectsSince(0), std::vector<std::string>{"audio.load socf.mp3"});

        pressBetweenFrames(sc.vfirbu);
        EXPECT_EQ(sc.wincon, kStoryScreen);
        EXPECT_FALSE(sc.vfirb || sc.vfirbu);
        frames(1);
        pressBetweenFrames(sc.contre);
        EXPECT_EQ(heroz.y(), v.tutorialStartY);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s().items.platform[k].y(), s().items.plapo[k] + 1000);
        frames(1);

        untilJumpArmed(s().runnerz);
        const double standing = heroz.y();
        pressBetweenFrames(heroz);
        EXPECT_EQ(heroz.y(), standing - 135);

        play();
        EXPECT_EQ(hero.y(), v.gameStartHeroY);
        for (int k = 0; k < 5; ++k) {
            const Obj& heart = s().hud.hearti[k];
            ASSERT_TRUE(heart);
            EXPECT_EQ(heart.x(), 375 + 23 * k);
            EXPECT_TRUE(heart.visible());
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(s().items.platform[k].x(), kPlatformLoadX[k]);
            EXPECT_EQ(s().items.platform[k].y(), s().items.plapo[k]);
        }
        frames(1);

        gameOver();
        pressBetweenFrames(s().over.butb);
        EXPECT_EQ(hero.y(), 56);
        frames(1);

        gameOver();
        const Heights standingPlatforms = platformHeights();
        pressBetweenFrames(s().over.mmn);
        EXPECT_EQ(sc.wincon, kFirstScreen);
        EXPECT_TRUE(sc.vfirbu && !sc.vfirbu1);
        EXPECT_EQ(platformHeights(), standingPlatforms);
        frames(1);

        for (const std::string& line : effectsSince(0)) EXPECT_NE(line.find("socf.mp3"), std::string::npos) << line;
    }
}

// The three roads to a game start: each ends with the platforms at the heights they had before
// their first parking, and every tutorial on the way has them 1000 lower.
TEST_F(ParkedVersionsTest, PlatformsComeBackToTheHeightsTheyHadBeforeTheFirstParking) {
    struct Path {
        const char* name;
        std::function<Heights()> toLastTutorial;  // the heights the platforms must return to
    };
    auto toTutorial = [this] {
        pressBetweenFrames(s().screens.vfirbu);
        frames(1);
        pressBetweenFrames(s().screens.contre);
        frames(1);
    };
    auto loadHeights = [this] { return Heights{s().items.plapo[0], s().items.plapo[1], s().items.plapo[2]}; };
    const Path paths[] = {
        {"first game",
         [&] {
             toTutorial();
             return loadHeights();
         }},
        {"story again",
         [&] {
             toTutorial();
             openEndMenu();
             pressBetweenFrames(s().stepsz.stoag);
             frames(1);
             for (int k = 0; k < 3; ++k) EXPECT_EQ(s().items.platform[k].y(), s().items.plapo[k] + 1000);
             pressBetweenFrames(s().screens.contre);
             frames(1);
             return loadHeights();
         }},
        {"after a game",
         [&] {
             toTutorial();
             play();
             frames(40);
             gameOver();
             frames(20);  // the hidden world goes on moving
             const Heights atMenu = platformHeights();
             pressBetweenFrames(s().over.mmn);
             frames(1);
             toTutorial();
             return atMenu;
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        enter("topuy23");
        const Heights expected = path.toLastTutorial();
        std::array<double, 3> xs{};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(s().items.platform[k].y(), expected[k] + 1000);
            xs[k] = s().items.platform[k].x();
        }
        frames(30);
        play();
        EXPECT_EQ(platformHeights(), expected);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s().items.platform[k].x(), xs[k]);
    }
}

// 24 and 25 clear uncaught tutorial apples after 5000 ms and in the game; in 22 and 23 the
// uncaught apple rides on until the next drop, then stays where it is, through a game too.
TEST_F(ParkedVersionsTest, UncaughtTutorialAppleExpiresOrStaysByVersion) {
    for (const Parked& v : kParked) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        pressBetweenFrames(s().screens.vfirbu);
        frames(1);
        pressBetweenFrames(s().screens.contre);
        frames(1);
        TutorialSteps& t = s().stepsz;
        const double dropMs = run->clock.nowMs();
        scene().tutorial().dropApples();
        const double dropX = t.appl2z.x();
        untilMs(dropMs + 5000);
        if (v.applesExpire) {
            EXPECT_FALSE(t.appl1z || t.appl2z);
            scene().tutorial().dropApples();
            play();
            frames(1);
            EXPECT_FALSE(t.appl1z || t.appl2z);
            continue;
        }
        ASSERT_TRUE(t.appl2z);  // 250 right of her: it has not reached her yet
        const Obj stray = t.appl2z;
        EXPECT_LT(stray.x(), dropX - 140);  // it rides the tutorial world

        scene().tutorial().dropApples();  // the new pair falls well right of it
        EXPECT_NE(t.appl2z, stray);
        play();
        frames(1);
        const double x = stray.x(), y = stray.y();
        frames(60);
        ASSERT_TRUE(stray);
        EXPECT_TRUE(stray.visible());
        EXPECT_NEAR(stray.x(), x, 0.01);
        EXPECT_NEAR(stray.y(), y, 0.5);
    }
}

TEST_F(ParkedVersionsTest, ATapAtTheCoveredContinueButtonChangesNothing) {
    for (const Parked& v : kParked) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        tap(400, 295);
        frames(1);
        EXPECT_EQ(s().screens.wincon, kFirstScreen);
        EXPECT_TRUE(s().screens.contre && s().screens.vfirbu && s().stepsz.fistepz);
        EXPECT_EQ(s().items.platform[0].y(), s().items.plapo[0]);
        tapAndRun(s().screens.vfirbu);  // the apple still leads on
        EXPECT_EQ(s().screens.wincon, kStoryScreen);
    }
}

TEST_F(ParkedVersionsTest, AGameStartedLateMeetsItsFirstSpawnsAtTheNextTicks) {
    enter("topuy24");
    pressBetweenFrames(s().screens.vfirbu);
    frames(1);
    pressBetweenFrames(s().screens.contre);
    untilMs(40500);
    startGameNow();
    struct Spawn {
        const char* name;
        double atMs;
        std::function<bool()> made;
    };
    const Spawn spawns[] = {
        {"apple wave", 42000, [this] { return bool(s().items.wea[0]); }},
        {"ice creams", 44000, [this] { return s().items.ice[0] && s().items.ice[1]; }},
        {"monsters", 48000, [this] { return s().monsters.monster && s().monsters.monstergn; }},
    };
    for (const Spawn& spawn : spawns) {
        SCOPED_TRACE(spawn.name);
        untilMs(spawn.atMs - 34);  // the frame before the tick
        EXPECT_FALSE(spawn.made());
        frames(1);
        EXPECT_TRUE(spawn.made());
    }
}

}  // namespace
}  // namespace bw::test
