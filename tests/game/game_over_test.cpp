#include "game/game_over.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/names.h"
#include "game_fixture.h"

namespace bw::test {
namespace {

constexpr double kColumns[8] = {70, 115, 160, 205, 280, 325, 370, 415};
constexpr double kScoreStops[5] = {110, 144, 178, 212, 246};

class GameOverTest : public GameFixture {
protected:
    GameOver& over() { return s().over; }

    // A game from the title's play button, lost after a few frames.
    void loseAGame(double health = 0) {
        enter();
        playFromTitle();
        frames(4);
        loseAgain(health);
    }
    // The load's ice creams still stand, hidden, in the letters' columns.
    void loseAgain(double health = 0) {
        s().hud.health = health;
        frames(1);
    }
    // The frame of each letter's first touch of the shelf, with hidden ice creams standing in the
    // columns of M and E just above it, or without them.
    std::vector<int> landingFrames(bool blocked) {
        loseAGame();
        if (blocked)
            for (double column : {kColumns[2], kColumns[3]}) {
                Obj ice = stage().newImage("blocker", "icecream1.png", column, 35);
                ice.setVisible(false);
                ice.addBody({.type = BodyType::staticBody});
            }
        std::vector<int> landed(8, -1);
        for (int f = 1; f <= 150; ++f) {
            frames(1);
            for (int k = 0; k < 8; ++k)
                if (landed[k] < 0 && over().soc[k] == 1) landed[k] = f;
        }
        return landed;
    }
    int letterSounds(std::size_t mark) {
        int n = 0;
        for (const std::string& line : effectsSince(mark)) n += line.rfind("audio.play socf.mp3 ", 0) == 0;
        return n;
    }
    // The screen as it stands 150 frames after its build.
    void checkSettledScreen(std::size_t mark) {
        EXPECT_EQ(over().lwas, 8);
        EXPECT_EQ(letterSounds(mark), 8);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(over().soc[k], 1);
            EXPECT_NEAR(over().letters[k].x(), kColumns[k], 0.01);
            EXPECT_NEAR(over().letters[k].y(), 46, 0.5);
            EXPECT_NEAR(over().letters[k].rotation(), 0, 0.05);  // upright again before each step
        }
        for (int k = 0; k < 5; ++k) EXPECT_EQ(over().scoreLetters[k].x(), kScoreStops[k]);
        EXPECT_EQ(over().groul[0].x(), 40);
        EXPECT_EQ(over().groul[7].x(), 40 + 176 * 7);
        EXPECT_EQ(over().topli[0].x(), 50);
        EXPECT_EQ(over().topli[9].x(), 50 + 189 * 9);
    }
};

TEST_F(GameOverTest, BuiltOnceOverTheHiddenGame) {
    for (double health : {0.0, -1.0}) {
        SCOPED_TRACE(health);
        loseAGame(health);
        EXPECT_EQ(over().svar, 1);
        EXPECT_FALSE(s().runner.hero.visible());
        EXPECT_FALSE(s().world.bac[0].visible());
        EXPECT_FALSE(s().items.platform[0].visible());
        EXPECT_FALSE(s().hud.scorev.visible());
        EXPECT_FALSE(over().suppo.visible());
        EXPECT_TRUE(over().butb && over().mmn);
        frames(5);
        EXPECT_EQ(count("laback"), 1);
        EXPECT_EQ(count("g"), 1);
        EXPECT_EQ(count("topli[10]"), 1);
    }
}

TEST_F(GameOverTest, TheFinalScoreIsTheScoreAtTheBuild) {
    enter();
    playFromTitle();
    frames(1);
    s().hud.score = 42;
    loseAgain();
    s().hud.score = 49;
    frames(1);
    EXPECT_EQ(over().lastext1.text(), "42");
}

TEST_F(GameOverTest, LettersLandOneSoundEachAndScoreSlidesInWithinFiveSeconds) {
    loseAGame();
    const std::size_t mark = traceMark();
    frames(150);
    checkSettledScreen(mark);
    // Later touches of the shelf are silent.
    contact(over().suppo, over().letters[0]);
    EXPECT_EQ(letterSounds(mark), 8);
    EXPECT_EQ(over().lwas, 8);
}

TEST_F(GameOverTest, LettersMeetTheShelfAndNothingElse) {
    const std::vector<int> clear = landingFrames(false);
    const std::vector<int> blocked = landingFrames(true);
    EXPECT_EQ(blocked, clear);
    EXPECT_TRUE(std::is_sorted(blocked.begin(), blocked.end()));  // G to R
    EXPECT_GT(blocked.front(), 0);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(over().letters[k].y(), 46, 0.5) << k;
}

TEST_F(GameOverTest, PlayAgainGoesOnInTheSameWorldWithFreshCounters) {
    loseAGame();
    frames(60);  // letters still falling
    const double worldX = s().world.bac[0].x();
    s().hud.lnos = 3;
    const std::size_t mark = traceMark();
    tapAndRun(over().butb);
    const std::vector<std::string> effects = effectsSince(mark);
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_EQ(effects[2], "audio.pause 1");
    EXPECT_EQ(effects[3], "audio.resume 2");  // the game music where the game over paused it
    EXPECT_EQ(s().screens.wincon, kGameScreen);
    EXPECT_EQ(over().svar, 0);
    EXPECT_EQ(s().hud.health, 5);
    EXPECT_EQ(s().hud.lnot.text(), "0");
    EXPECT_FALSE(over().butb || over().laback || over().letters[7] || over().groul[0] || over().topli[9]);
    EXPECT_EQ(count("suppo"), 0);
    EXPECT_LT(s().runner.hero.y(), 70);  // dropped back in from y 56
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(s().hud.hearti[k]);
        EXPECT_TRUE(s().hud.hearti[k].visible());
        EXPECT_EQ(s().hud.hearti[k].x(), 375 + 23 * k);
    }
    EXPECT_TRUE(s().world.bac[0].visible());
    EXPECT_TRUE(s().runner.hero.visible());
    EXPECT_LT(s().world.bac[0].x(), worldX);  // scrolled on from where it was

    // The next game over starts from the beginning, at the same places, though she is still
    // dropping through the shelf's band in the letters' columns.
    frames(10);
    EXPECT_LT(s().runner.hero.y(), 112);
    loseAgain();
    EXPECT_EQ(over().lwas, 0);
    EXPECT_EQ(over().soc[7], 0);
    frames(150);
    checkSettledScreen(mark);
}

TEST_F(GameOverTest, MainMenuGoesBackToTheTitleWithTheTutorialReset) {
    loseAGame();
    s().stepsz.ovalcz = 1;
    s().stepsz.aimco = 1;
    s().runnerz.mava = 3;
    s().runnerz.jcon1 = 1;
    s().stepsz.limca = 1;
    const std::size_t mark = traceMark();
    tapAndRun(over().mmn);
    EXPECT_EQ(effectsSince(mark), (std::vector<std::string>{"audio.pause 2", "audio.resume 1"}));
    EXPECT_EQ(s().screens.wincon, kFirstScreen);
    EXPECT_EQ(over().svar, 0);
    EXPECT_FALSE(over().mmn || over().laback);
    EXPECT_TRUE(s().screens.vfirbu && s().screens.vfirbu1 && s().screens.titleLetters[12]);
    EXPECT_EQ(s().stepsz.ovalcz, 0);
    EXPECT_EQ(s().stepsz.aimco, 0);
    EXPECT_EQ(s().stepsz.limca, 0);
    EXPECT_EQ(s().runnerz.mava, 1);
    EXPECT_EQ(s().runnerz.jcon1, 0);
    // Nothing of the game shows behind the title, and the platforms wait out of view.
    EXPECT_FALSE(s().runner.hero.visible());
    EXPECT_FALSE(s().hud.hearti[0].visible());
    EXPECT_FALSE(s().world.bac[0].visible());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s().items.platform[k].y(), *s().screens.prp[k] + 1000);
    frames(30);
    EXPECT_EQ(count("laback"), 0);
}

}  // namespace
}  // namespace bw::test
