// topuy10 to topuy17, the start-screen versions whose heart row stands from load: what they share.
#include "game/shop_hud.h"
#include "tutorial_road.h"

namespace bw::test {
namespace {

// The damage test names topuy10 and topuy14 itself; every other test walks this whole list, so a
// scene added here has to meet all of their expectations.
constexpr const char* kScenes[] = {"topuy10", "topuy11", "topuy12", "topuy13",
                                   "topuy14", "topuy15", "topuy16", "topuy17"};

class HeartRowVersionsTest : public TutorialRoad {
protected:
    // Reads the names in stage order, back to front, so the last entry is what lies on top.
    // Comparing two such lists catches an added, a removed and a reordered object alike.
    std::vector<std::string> stageNames() {
        std::vector<std::string> out;
        for (std::uint32_t id : run->stage.order()) out.push_back(run->stage.at(id).name);
        return out;
    }
};

TEST_F(HeartRowVersionsTest, LoadBuildsTheRowAndPutsTheStartScreenOnTop) {
    enter("topuy14");
    // The dump of topuy14 is the yardstick for the whole list. The loop enters topuy14 again too,
    // so a second entry must also give the same text as the first.
    const std::string dump14 = run->dump();
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        enter(scene);
        EXPECT_EQ(run->dump(), dump14);
        const std::vector<std::string> names = stageNames();
        // The size is unsigned: with fewer than two names, size() - 2 would wrap round to a huge
        // index, so the test has to stop here first.
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[names.size() - 2], "vfirb");
        EXPECT_EQ(names.back(), "vfirbu");
        EXPECT_TRUE(s().screens.contre);  // the story lies under it
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(s().hud.hearti[k - 1].x(), 375 + 500 * (k - 1));
            EXPECT_TRUE(s().hud.hearti[k - 1].visible());
        }
        EXPECT_EQ(s().hud.hxp, 2875);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(s().items.platform[k].y(), s().items.plapo[k]);
            EXPECT_FALSE(s().screens.prp[k]);
        }
        // Counting from 0 takes in everything since the scene was entered. The list must match
        // exactly, so a second load or any sound played during loading fails.
        EXPECT_EQ(effectsSince(0), std::vector<std::string>{"audio.load socf.mp3"});
    }
}

TEST_F(HeartRowVersionsTest, TheCoveredContinueButtonDoesNothing) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        enter(scene);
        const std::vector<std::string> before = stageNames();
        tapAndRun(400, 295);
        EXPECT_EQ(s().screens.wincon, kFirstScreen);
        EXPECT_EQ(stageNames(), before);
        EXPECT_TRUE(s().screens.vfirbu && s().screens.contre && t().fistepz);
    }
}

// Every new row replaces the one before; damage alone hides hearts; the tutorial hides the row
// in topuy13 to topuy17; and no advertisement or music on the way.
TEST_F(HeartRowVersionsTest, EveryStartLaysOneFreshRowRoundAndRoundAgain) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        // This compares text, not numbers, and works because every name in the list ends in two
        // digits: "topuy12" sorts before "topuy13", but "topuy9" would sort after it.
        const bool tutorialHidesRow = std::string(scene) >= "topuy13";
        enter(scene);
        toTutorial();
        EXPECT_EQ(heartsShown(), tutorialHidesRow ? 0 : 5);
        playStepsToMenu();
        play();
        expectFreshRow();
        frames(30);
        EXPECT_EQ(heartsShown(), 5);  // no game-frame heart rule
        endGame();
        EXPECT_EQ(heartsShown(), 5);  // only damage hides hearts
        playAgain();
        expectFreshRow();
        endGame();
        mainMenu();
        expectFreshRow();
        EXPECT_EQ(stageNames().back(), "vfirbu");
        toTutorial();
        EXPECT_EQ(heartsShown(), tutorialHidesRow ? 0 : 5);
        // Checked over the whole round at once. The load line must match exactly, while a play
        // line need only start with the given words, so what follows them may vary.
        for (const std::string& line : effectsSince(0))
            EXPECT_TRUE(line == "audio.load socf.mp3" || line.rfind("audio.play socf.mp3 ", 0) == 0) << line;
    }
}

TEST_F(HeartRowVersionsTest, DamageHidesTheHeartsAboveHealth) {
    enum class Contact { firstMonster, purpleMonster, purpleAttack };
    struct Case {
        const char* scene;
        Contact contact;
        bool inShop;
        double healthBefore, healthAfter;
    };
    // In topuy14 the first monster costs 2 health, in the shop too; in topuy10 it costs none. The
    // purple monster costs 2, but nothing in topuy10's shop, and its attack costs 1.
    const Case cases[] = {
        {"topuy14", Contact::firstMonster, false, 5, 3},  {"topuy14", Contact::firstMonster, true, 4, 2},
        {"topuy14", Contact::firstMonster, false, 2, 0},  {"topuy10", Contact::firstMonster, false, 5, 5},
        {"topuy14", Contact::purpleMonster, false, 5, 3}, {"topuy10", Contact::purpleMonster, false, 1, -1},
        {"topuy10", Contact::purpleMonster, true, 3, 3},  {"topuy14", Contact::purpleAttack, false, 1, 0},
        {"topuy10", Contact::purpleAttack, false, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " from " + std::to_string(c.healthBefore));
        enter(c.scene);
        s().hud.health = c.healthBefore;
        // Brings the row in line with the starting health before the contact. The case that stays
        // at 3 in the shop needs this: its contact takes nothing, yet hearts 4 and 5 must be
        // hidden at the end.
        applyHeartRule();
        s().shop.exco = c.inShop;
        Obj other = s().monsters.monster1;
        if (c.contact != Contact::firstMonster) {
            s().screens.wincon = kGameScreen;
            scene().spawnPurpleMonster();
            scene().spawnPurpleAttack();
            other = c.contact == Contact::purpleMonster ? s().monsters.monster : s().monsters.mattack;
        }
        ASSERT_TRUE(other);
        contact(s().runner.hero, other);
        EXPECT_EQ(s().hud.health, c.healthAfter);
        // Heart k shows while k is at most the health left: 3 leaves hearts 1 to 3, and both 0 and
        // -1 leave none.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(s().hud.hearti[k - 1].visible(), k <= c.healthAfter) << k;
    }
}

// A game leaves a platform in the tutorial heroine's column: she still falls to her own floor,
// jumps, and the game heroine dropped in at play after that long tutorial lands on the game's floor.
TEST_F(HeartRowVersionsTest, AfterAGameBothHeroinesReachTheirFloors) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        enter(scene);
        playThroughTutorial();
        until([&] { return s().runner.jcon1 == 1; });
        // Her resting height in the first game, kept as the measure for the second landing at the
        // end.
        const double gameFloorY = hero().y();
        endGame();
        Obj& platform = s().items.platform[0];
        const double platformX = platform.x();
        // Put in the tutorial heroine's column at y 200, above the floor, so she would meet it on
        // her way down if the two could touch.
        platform.setX(heroz().x());
        platform.setY(200);
        mainMenu();
        toTutorial();
        landTutorialHero();
        EXPECT_GE(heroz().y(), 273);
        const double floorY = heroz().y();
        jumpTutorialHero();
        EXPECT_EQ(t().stepvary1z, 1);
        // Measured against her own standing height. The margin is looser than in a test that reads
        // the height straight after the jump, since she may already have begun to fall.
        EXPECT_LT(heroz().y(), floorY - 130);

        // Only x is put back, before play, so the game heroine's drop is not tried with the
        // platform still in the tutorial heroine's column.
        platform.setX(platformX);
        playStepsToMenu();
        play();
        until([&] { return hero().y() >= kFloorY; });
        // Reaching kFloorY only shows that she got down; the extra frames let her settle before
        // her height is compared to within one point.
        frames(30);
        EXPECT_NEAR(hero().y(), gameFloorY, 1);
    }
}

}  // namespace
}  // namespace bw::test
