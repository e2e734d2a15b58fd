// topuy3 to topuy9, the versions whose tutorial play removes for good: load, the road through every
// screen and on from the main menu, and which contact rules wait for the game.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "tutorial_road.h"

namespace bw::test {
namespace {

struct Version {
    const char* scene;
    double loadStep;      // of the heart row laid at load
    bool firstHeartOnly;  // hearts 2 to 5 hidden at load
    std::optional<double> livesNumberX;
    bool keepsClouds;   // the tutorial's ten clouds stay at play
    bool rowsLeftOver;  // each new heart row is laid over the old images instead of replacing them
};
const Version kVersions[] = {
    {"topuy3", 23, false, std::nullopt, true, false},  {"topuy4", 23, false, std::nullopt, true, false},
    {"topuy5", 23, false, std::nullopt, false, false}, {"topuy6", 23, true, 417, false, true},
    {"topuy7", 23, false, std::nullopt, false, true},  {"topuy8", 500, true, 400, false, true},
    {"topuy9", 500, false, std::nullopt, false, true},
};

class PlayedOutTutorialTest : public TutorialRoad {
protected:
    std::size_t drawIndex(const Obj& o) {
        const auto& order = run->stage.order();
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), o.id()) - order.begin());
    }
    // Objects of the tutorial's world copy still on the stage.
    int tutorialWorldObjects() {
        int n = 0;
        for (std::uint32_t id : run->stage.order()) {
            const std::string& name = run->stage.at(id).name;
            if (name.rfind("groundz[", 0) == 0 || name.rfind("ltaz[", 0) == 0) ++n;
            for (const char* layer : {"bac", "cloud", "house", "mount", "tree", "wbody", "wfan", "tent", "cicle"})
                n += name.rfind(layer, 0) == 0 && name.back() == 'z';
        }
        return n;
    }
};

TEST_F(PlayedOutTutorialTest, LoadLaysTheHeartRowAndLivesNumberUnderTheStartScreen) {
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        const Hud& hud = s().hud;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(hud.hearti[k - 1].x(), 375 + v.loadStep * (k - 1));
            EXPECT_EQ(hud.hearti[k - 1].y(), 10);
            EXPECT_EQ(hud.hearti[k - 1].visible(), k == 1 || !v.firstHeartOnly);
        }
        EXPECT_EQ(hud.hxp, 375 + 5 * v.loadStep);
        ASSERT_EQ(bool(hud.lifetext), bool(v.livesNumberX));
        if (v.livesNumberX) {
            EXPECT_EQ(hud.lifetext.x(), *v.livesNumberX);
            EXPECT_EQ(hud.lifetext.y(), 10);
            EXPECT_EQ(hud.lifetext.text(), "5");
            EXPECT_GT(drawIndex(hud.lifetext), drawIndex(hud.hearti[4]));
            EXPECT_LT(drawIndex(hud.lifetext), drawIndex(hero()));
        }
        const auto& order = run->stage.order();
        EXPECT_EQ(order[order.size() - 2], s().screens.vfirb.id());
        EXPECT_EQ(order.back(), s().screens.vfirbu.id());
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(s().items.platform[k].y(), s().items.plapo[k]);
            EXPECT_FALSE(s().screens.prp[k]);
        }
    }
}

TEST_F(PlayedOutTutorialTest, TheCoveredContinueButtonDoesNothing) {
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        const std::size_t objects = run->stage.size();
        tapAndRun(400, 295);
        EXPECT_EQ(s().screens.wincon, kFirstScreen);
        EXPECT_EQ(run->stage.size(), objects);
        EXPECT_TRUE(s().screens.vfirbu && s().screens.contre);
    }
}

// Start screen, story, tutorial, game, game over, play again, game over, main menu, start screen,
// story and, the tutorial being gone, continue into a new game; silent all the way.
TEST_F(PlayedOutTutorialTest, TheRoadLeadsOnIntoANewGameAfterTheMainMenu) {
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        toTutorial();
        EXPECT_EQ(t().fistepz.y(), 36);  // the load's first text
        playStepsToMenu();
        EXPECT_NEAR(hero().y(), kFloorY, 10);  // nothing held her up top or put her below: she stands on the floor
        const std::array<double, 10> cloudsAtPlay = [&] {
            std::array<double, 10> x{};
            for (std::size_t k = 0; k < x.size(); ++k) x[k] = s().worldz.cloud[k].x();
            return x;
        }();
        play();

        EXPECT_NEAR(hero().y() - hero().vy() / 30, 56, 0.5);  // where play put her before the frame's step
        EXPECT_EQ(s().screens.wincon, kGameScreen);
        EXPECT_EQ(s().stepsz.ovalcz, 1);
        EXPECT_FALSE(heroz());
        EXPECT_FALSE(t().pgimz || t().ssaimz || t().stoag);
        EXPECT_EQ(tutorialWorldObjects(), v.keepsClouds ? 10 : 0);
        EXPECT_EQ(heartImages(), v.rowsLeftOver ? 10 : 5);
        EXPECT_EQ(heartsShown(), 5);
        EXPECT_EQ(s().hud.hxp, 490);
        frames(5);
        for (std::size_t k = 0; k < cloudsAtPlay.size() && v.keepsClouds; ++k)
            EXPECT_EQ(s().worldz.cloud[k].x(), cloudsAtPlay[k]);

        endGame();
        playAgain();
        EXPECT_EQ(heartImages(), v.rowsLeftOver ? 15 : 5);
        EXPECT_EQ(s().over.svar, 0);
        s().hud.health = -1;
        frames(1);
        mainMenu();
        EXPECT_EQ(heartImages(), v.rowsLeftOver ? 20 : 5);
        EXPECT_EQ(heartsShown(), 5);
        EXPECT_EQ(s().screens.wincon, kFirstScreen);
        EXPECT_TRUE(s().screens.vfirbu);
        EXPECT_EQ(s().stepsz.ovalcz, 1);  // nothing of the tutorial is set back
        if (v.livesNumberX) {
            EXPECT_EQ(s().hud.lifetext.text(), "-1");  // the ended game's
        }

        toStory();
        EXPECT_EQ(s().screens.wincon, kStoryScreen);
        ASSERT_TRUE(s().screens.contre);  // the story is made again
        continueToTutorial();
        EXPECT_EQ(s().screens.wincon, kGameScreen);
        EXPECT_FALSE(s().screens.contre || s().screens.bgo1);
        EXPECT_EQ(s().hud.health, 5);
        EXPECT_EQ(s().hud.score, 0);
        EXPECT_EQ(heartImages(), v.rowsLeftOver ? 25 : 5);
        EXPECT_EQ(s().over.svar, 0);
        frames(1);
        EXPECT_TRUE(hero().visible());
        EXPECT_EQ(s().screens.tvl, 0);  // no game frame is counted
        EXPECT_EQ(effectsSince(0), std::vector<std::string>{"audio.load socf.mp3"});
    }
}

TEST_F(PlayedOutTutorialTest, AReplayMakesTheFirstTextInTheNextFrameAtHeight30) {
    for (const char* name : {"topuy3", "topuy6"}) {
        SCOPED_TRACE(name);
        enter(name);
        playToEndMenu();
        stepsAgain();
        ASSERT_TRUE(t().fistepz);
        EXPECT_EQ(t().fistepz.y(), 30);
        EXPECT_NEAR(t().fistepz.x(), heroz().x() + 90, 0.01);
        EXPECT_EQ(t().onelasco1z, 2);

        playStepsToMenu();
        storyAgain();
        EXPECT_FALSE(t().fistepz);
        continueToTutorial();
        EXPECT_EQ(t().fistepz.y(), 30);
        EXPECT_EQ(count("fistepz"), 1);
    }
}

// The tutorial jump rises 135; play within 780 ms of it removes the heroine before her running
// sequence would come back.
TEST_F(PlayedOutTutorialTest, AJumpJustBeforePlayLeavesNothingToFail) {
    for (const char* name : {"topuy3", "topuy6"}) {
        SCOPED_TRACE(name);
        enter(name);
        playToEndMenu();
        landTutorialHero();
        const double y = heroz().y();
        scene().tutorial().onHeroTap();
        EXPECT_EQ(heroz().y(), y - 135);
        play();
        EXPECT_FALSE(heroz());
        untilMs(run->clock.nowMs() + 1000);
        EXPECT_EQ(s().screens.wincon, kGameScreen);
    }
}

// Dropped tutorial apples stay until caught. In topuy6 to topuy9 a later drop first takes the
// ones still lying, and play takes those of the last drop; topuy3 to topuy5 leave them all.
TEST_F(PlayedOutTutorialTest, UncaughtTutorialApplesStayUntilTheNextDropOrForGood) {
    for (const auto& [name, keepsThem] : {std::pair{"topuy3", true}, std::pair{"topuy6", false}}) {
        SCOPED_TRACE(name);
        enter(name);
        toTutorial();
        scene().tutorial().dropApples();
        t().appl1z.setX(2000);  // out of her way
        t().appl2z.setX(2100);
        untilMs(run->clock.nowMs() + 5100);
        EXPECT_TRUE(t().appl1z && t().appl2z);

        scene().tutorial().dropApples();  // a later pass's drop
        EXPECT_EQ(count("appl1z") + count("appl2z"), keepsThem ? 4 : 2);
        scene().startGame(TouchEvent{});
        EXPECT_EQ(count("appl1z") + count("appl2z"), keepsThem ? 4 : 0);
    }
}

TEST_F(PlayedOutTutorialTest, TheLivesNumberShowsHealthInTheNextGameFrame) {
    for (const char* name : {"topuy6", "topuy8"}) {
        SCOPED_TRACE(name);
        enter(name);
        startGameNow();
        scene().spawnPurpleMonster();
        s().hud.health = 1;
        contact(s().monsters.monster, hero());
        EXPECT_EQ(s().hud.health, -1);
        EXPECT_EQ(heartsShown(), 0);
        EXPECT_EQ(s().hud.lifetext.text(), "5");
        frames(1);
        EXPECT_EQ(s().hud.lifetext.text(), "-1");
    }
}

// One contact of each kind, made with the fixture in a game held at the given screen state.
enum class Contact {
    attackOnHeroine,        // purple attack and hero: a heart, and "ouch!!"
    attackOnMonster,        // purple attack and green monster: the attack goes
    attackOnApple,          // green attack and a falling apple: the apple goes
    monsterOnHeroine,       // purple monster and hero: two hearts
    monsterOnMonster,       // purple and green monster: the green one goes
    greenMonsterOnHeroine,  // two hearts
    appleOnMonster,         // a falling apple and the purple monster: the apple goes
    appleOnHeroine,         // a falling apple caught
};

TEST_F(PlayedOutTutorialTest, EachVersionsContactRulesWaitForTheGameOrNot) {
    struct Row {
        const char* scene;
        const char* actsOffGame;  // per Contact, in order: 'y' acts outside the game too
        bool ouchOffGame;
    };
    const Row rows[] = {
        {"topuy33", "nnnnnnnn", false}, {"topuy6", "nnnnnnnn", false}, {"topuy7", "nyynynnn", false},
        {"topuy4", "yyyyyyyy", false},  {"topuy3", "yyyyyyyy", true},
    };
    for (const Row& row : rows) {
        for (double wincon : {kFirstScreen, kGameScreen}) {
            for (int c = 0; c < 8; ++c) {
                SCOPED_TRACE(std::string(row.scene) + " wincon " + std::to_string(int(wincon)) + " contact " +
                             std::to_string(c));
                enter(row.scene);
                setGameState();
                Monsters& m = s().monsters;
                scene().spawnPurpleMonster();
                scene().spawnGreenMonster();
                scene().spawnPurpleAttack();
                scene().spawnGreenAttack();
                scene().dropAppleWave();
                s().screens.wincon = wincon;
                Obj& apple = s().items.wea[0];
                bool acted = false;
                switch (static_cast<Contact>(c)) {
                    case Contact::attackOnHeroine:
                        contact(m.mattack, hero());
                        acted = s().hud.health == 4;
                        EXPECT_EQ(bool(m.outext), acted && (wincon == kGameScreen || row.ouchOffGame));
                        break;
                    case Contact::attackOnMonster:
                        contact(m.mattack, m.monstergn);
                        acted = !m.mattack;
                        break;
                    case Contact::attackOnApple:
                        contact(m.mgattack, apple);
                        acted = !apple;
                        break;
                    case Contact::monsterOnHeroine:
                        contact(m.monster, hero());
                        acted = s().hud.health == 3;
                        break;
                    case Contact::monsterOnMonster:
                        contact(m.monster, m.monstergn);
                        acted = !m.monstergn;
                        break;
                    case Contact::greenMonsterOnHeroine:
                        contact(m.monstergn, hero());
                        acted = s().hud.health == 3;
                        break;
                    case Contact::appleOnMonster:
                        contact(apple, m.monster);
                        acted = !apple;
                        break;
                    case Contact::appleOnHeroine:
                        contact(apple, hero());
                        acted = s().runner.attva == 1;
                        break;
                }
                EXPECT_EQ(acted, wincon == kGameScreen || row.actsOffGame[c] == 'y');
            }
        }
    }
}

// monster1 costs two hearts on any screen, in the shop too; the ladder hides hearts 4 and 5.
TEST_F(PlayedOutTutorialTest, TheLoadTimeMonsterCostsTwoHeartsOnAnyScreen) {
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        s().shop.exco = 1;
        contact(s().monsters.monster1, hero());
        EXPECT_EQ(s().hud.health, 3);
        EXPECT_FALSE(s().monsters.monster1);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(s().hud.hearti[k - 1].visible(), k <= 3 && (k == 1 || !v.firstHeartOnly));
    }
}

}  // namespace
}  // namespace bw::test
