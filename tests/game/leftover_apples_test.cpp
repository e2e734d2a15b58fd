// Tutorial apples left uncaught at play, in every scene where they outlive it: they stay where
// they lie, on whichever floor is there, the tutorial's or the game's, while the heroines meet
// only their own scene's bodies.
#include <algorithm>
#include <cmath>
#include <string>

#include "game_fixture.h"

namespace bw::test {
namespace {

using LeftoverApplesTest = GameFixture;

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
        const bool gameNames = c.scene == std::string("demoso");
        TutorialSteps& t = gameNames ? s().steps : s().stepsz;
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
    struct Touch {
        int frame;
        Phase phase;
        double x, y;
    };
    const Touch touches[] = {
        {60, Phase::began, 155, 270},  {60, Phase::ended, 155, 270},  {64, Phase::began, 200, 90},
        {64, Phase::ended, 200, 90},   {70, Phase::began, 300, 160},  {71, Phase::moved, 330, 160},
        {72, Phase::ended, 330, 160},  {76, Phase::began, 50, 200},   {76, Phase::ended, 50, 200},
        {270, Phase::began, 100, 160}, {271, Phase::moved, 90, 160},  {272, Phase::ended, 90, 160},
        {277, Phase::began, 300, 100}, {277, Phase::ended, 300, 100}, {281, Phase::began, 250, 78},
        {281, Phase::ended, 250, 78},  // play
    };
    constexpr int kPlayFrame = 281;
    for (const char* scene : {"demosi", "demoso", "demosi1", "demosi2", "demosi3", "demosi4"}) {
        SCOPED_TRACE(scene);
        enter(scene, 7);
        double xStart = 0, yStart = 0;
        for (int frame = 1; frame <= kPlayFrame; ++frame) {
            for (const Touch& t : touches) {
                if (t.frame != frame) continue;
                if (t.phase == Phase::began) xStart = t.x, yStart = t.y;
                touch(t.phase, t.x, t.y, xStart, yStart);
            }
            frames(1);
        }
        const bool gameNames = scene == std::string("demoso");
        const TutorialSteps& t = gameNames ? s().steps : s().stepsz;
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
