// Tutorial apples left uncaught at play, in every scene where they outlive it: they stay where
// they lie, on whichever floor is there, the tutorial's or the game's, while the heroines meet
// only their own scene's bodies.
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
        {"topuy3", "as"},  {"topuy4", "as"},  {"topuy5", "as"},  {"topuy10", "as"}, {"topuy14", "as"},
        {"topuy18", "as"}, {"topuy22", "as"}, {"demosi", ""},    {"demosi1", ""},   {"demosi2", ""},
        {"demosi3", ""},   {"demosi4", ""},   {"demosi5", ""},   {"demosi6", ""},   {"demosi7", ""},
        {"demoso", ""},    {"lasdemo", "s"},  {"lasdemo1", "as"},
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

}  // namespace
}  // namespace bw::test
