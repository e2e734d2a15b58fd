// topuy10 to topuy13: the tutorial entered again after a game, and the first text the frame
// makes again after a replay.
#include "tutorial_road.h"

namespace bw::test {
namespace {

class KeptWorldVersionsTest : public TutorialRoad {};

TEST_F(KeptWorldVersionsTest, AnEntryAfterAGameFollowsEachScenesRow) {
    struct Row {
        const char* scene;
        bool storyClearsSteps;
        double textY;
        bool nextButtonAtOnce;  // the jump step counts as done
        bool tutorialHidesRow;
    };
    const Row rows[] = {
        {"topuy10", false, 30, false, false},
        {"topuy11", true, 30, true, false},
        {"topuy12", true, 30, true, false},
        {"topuy13", true, 90, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        enter(row.scene);
        toTutorial();
        EXPECT_EQ(heartsShown(), row.tutorialHidesRow ? 0 : 5);
        playStepsToMenu();
        play();
        const Obj& cloud = s().worldz.cloud[0];
        const double cloudX = cloud.x();
        EXPECT_FALSE(heroz().visible() || cloud.visible());
        endGame();
        mainMenu();
        EXPECT_EQ(t().ovalcz, 0);
        t().stepvary2z = 1;  // a flag left set: only a clearing story resets it
        toStory();
        EXPECT_EQ(t().stepvary2z, row.storyClearsSteps ? 0 : 1);
        t().stepvary2z = 0;

        continueToTutorial();
        EXPECT_EQ(count("fistepz"), 1);
        ASSERT_TRUE(t().fistepz);
        EXPECT_EQ(t().fistepz.y(), row.textY);
        EXPECT_NEAR(t().fistepz.x(), heroz().x() + 90, 0.01);
        EXPECT_TRUE(heroz().visible() && cloud.visible());
        EXPECT_EQ(cloud.x(), cloudX - 1);  // kept where it stood, then one tutorial frame's scroll
        EXPECT_EQ(bool(t().nextdz), row.nextButtonAtOnce);
        EXPECT_EQ(heartsShown(), row.tutorialHidesRow ? 0 : 5);
        landTutorialHero();
        jumpTutorialHero();
        EXPECT_TRUE(t().nextdz);
    }
}

TEST_F(KeptWorldVersionsTest, TheFrameAfterAReplayMakesTheMissingFirstTextOnce) {
    for (const auto& [scene, entryTextY] : {std::pair{"topuy10", 30.0}, std::pair{"topuy13", 90.0}}) {
        SCOPED_TRACE(scene);
        enter(scene);
        toTutorial();
        playStepsToMenu();
        stepsAgain();  // the tap's own frame is the next tutorial frame
        ASSERT_TRUE(t().fistepz);
        EXPECT_EQ(t().fistepz.y(), 30);
        EXPECT_EQ(t().onelasco1z, 2);

        // Story again before a game: the frame makes it, at y 30.
        playStepsToMenu();
        storyAgain();
        EXPECT_FALSE(t().fistepz);
        continueToTutorial();
        ASSERT_TRUE(t().fistepz);
        EXPECT_EQ(t().fistepz.y(), 30);

        // Story again after a game: the entry makes it at the row's height, the frame none.
        playStepsToMenu();
        play();
        endGame();
        mainMenu();
        toTutorial();
        playStepsToMenu();
        storyAgain();
        continueToTutorial();
        frames(1);
        EXPECT_EQ(count("fistepz"), 1);
        EXPECT_EQ(t().fistepz.y(), entryTextY);
    }
}

TEST_F(KeptWorldVersionsTest, TvlCountsEveryGameFrameAndNothingResetsIt) {
    enter("topuy10");
    toTutorial();
    playStepsToMenu();
    EXPECT_EQ(s().screens.tvl, 0);
    play();  // that frame is the first game frame
    frames(9);
    EXPECT_EQ(s().screens.tvl, 10);
    endGame();
    frames(4);
    EXPECT_EQ(s().screens.tvl, 15);  // game-over frames count too
    mainMenu();
    toTutorial();
    frames(10);
    EXPECT_EQ(s().screens.tvl, 15);
    EXPECT_NE(run->dump().find(" tvl=15 "), std::string::npos);
}

}  // namespace
}  // namespace bw::test
