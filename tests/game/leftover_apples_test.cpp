// Tutorial apples left uncaught at play, in every scene where they outlive it: they stay where
// they lie, on whichever floor is there, the tutorial's or the game's, while the heroines meet
// only their own scene's bodies.
#include <algorithm>
#include <cmath>
#include <string>

#include "game_fixture.h"

namespace bw::test {
namespace {

class LeftoverApplesTest : public GameFixture {
protected:
    // The tutorial's records: demoso's tutorial plays on the game's names, the others on the copy's.
    TutorialSteps& tutorialOf(const std::string& scene) { return scene == "demoso" ? s().steps : s().stepsz; }
};

TEST_F(LeftoverApplesTest, AnUncaughtTutorialAppleStaysWhereItLiesAfterPlay) {
    struct Case {
        const char* scene;
        const char* toTutorial;  // the touches from load to the tutorial: "" none, "s" story, "as" apple and story
    };
    const Case cases[] = {
        {"topuy3", "as"},  {"topuy4", "as"}, {"topuy5", "as"}, {"topuy10", "as"}, {"topuy14", "as"}, {"topuy18", "as"},
        {"topuy22", "as"}, {"demosi", ""},   {"demosi1", ""},  {"demosi2", ""},   {"demosi3", ""},   {"demosi4", ""},
        {"demosi5", ""},   {"demosi6", ""},  {"demosi7", ""},  {"demoso", ""},    {"lasdemo", "s"},  {"lasdemo1", "as"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        const std::string road = c.toTutorial;
        for (char step : road) {
            if (step == 'a') tap(300, 200);  // the start screen's apple
            if (step == 's') tap(400, 295);  // the story's continue
            frames(1);
        }
        TutorialSteps& t = tutorialOf(c.scene);
        // Next button 2 as its gestures bring it, then the apples drop and come to rest.
        t.stepvary1z = t.stepvary2z = t.impc = 1;
        frames(1);
        ASSERT_TRUE(t.nextd1z);
        tap(t.nextd1z.x(), t.nextd1z.y());
        untilMs(run->clock.nowMs() + 2500);
        frames(90);
        // Next button 3, the end menu and play, before she reaches the first apple.
        t.stepvary3z = t.impc1 = 1;
        frames(1);
        ASSERT_TRUE(t.nextd2z);
        tap(t.nextd2z.x(), t.nextd2z.y());
        frames(1);
        ASSERT_TRUE(t.pgimz);
        const Obj apple = t.appl1z;
        ASSERT_TRUE(apple);
        tap(t.pgimz.x(), t.pgimz.y());
        frames(1);
        const double x = apple.x(), y = apple.y();
        EXPECT_GT(y, 280);  // on the floor
        EXPECT_LT(y, 300);
        for (int after : {30, 300}) {
            frames(after == 30 ? 29 : 270);
            SCOPED_TRACE(after);
            ASSERT_TRUE(apple);
            EXPECT_NEAR(apple.x(), x, 1);
            EXPECT_NEAR(apple.y(), y, 1);
        }
    }
}

// The same tutorial played by hand: the heroine catches the first apple and her thrown apple
// knocks the second just before play. Knocked on the frictionless floor, it stays where it lies.
TEST_F(LeftoverApplesTest, AnAppleKnockedByAThrownOneStaysWhereItLiesAfterPlay) {
    // The touches up to play, as a player gives them.
    const std::string touches =
        "60 tap 155 270\n64 tap 200 90\n"
        "70 touch began 300 160\n71 touch moved 330 160\n72 touch ended 330 160\n76 tap 50 200\n"
        "270 touch began 100 160\n271 touch moved 90 160\n272 touch ended 90 160\n"  // the throw
        "277 tap 300 100\n281 tap 250 78\n";                                         // play
    for (const char* scene : {"demosi", "demoso", "demosi1", "demosi2", "demosi3", "demosi4"}) {
        SCOPED_TRACE(scene);
        enter(scene, 7);
        playScript(touches, 281);
        const TutorialSteps& t = tutorialOf(scene);
        ASSERT_NE(run->scenes.current(), scene);  // in the game that play enters
        ASSERT_FALSE(t.appl1z);                   // caught
        const Obj apple = t.appl2z;
        ASSERT_TRUE(apple);
        const double x = apple.x(), y = apple.y();
        EXPECT_GT(y, 280);  // on the game's floor
        EXPECT_LT(y, 300);
        double furthest = 0;
        for (int after = 1; after <= 900; ++after) {
            frames(1);
            ASSERT_TRUE(apple) << after;
            furthest = std::max({furthest, std::abs(apple.x() - x), std::abs(apple.y() - y)});
        }
        EXPECT_LT(furthest, 0.1);
    }
}

}  // namespace
}  // namespace bw::test
