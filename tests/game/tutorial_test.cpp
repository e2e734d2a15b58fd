#include "game/tutorial.h"

#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace bw::test {
namespace {

class TutorialTest : public GameFixture {
protected:
    // Title, steps, continue; then she lands on the tutorial floor.
    void startTutorialThroughTheStory() {
        enter();
        toTutorial();
        while (rz().jcon1 == 0) frames(1);
    }
    double now() const { return run->clock.nowMs(); }

    // Plays the whole pass up to the end menu, checking each step on the way.
    void playThePass() {
        startTutorialThroughTheStory();
        ASSERT_TRUE(t().fistepz);

        // Jump step.
        const double floorY = rz().hero.y();
        tapAndRun(kHeroColumn, floorY);
        EXPECT_EQ(t().stepvary1z, 1);
        EXPECT_LT(rz().hero.y(), floorY - 40);
        ASSERT_TRUE(t().nextdz);  // shown in the first tutorial frame after the jump
        EXPECT_EQ(t().nextdz.x(), 200);
        frames(30);
        EXPECT_EQ(t().onecq1z, 1);  // once, however many frames pass

        // Next 1: the speed step, panel on the right.
        tapAndRun(t().nextdz);
        EXPECT_FALSE(t().nextdz);
        EXPECT_FALSE(t().fistepz);
        EXPECT_EQ(t().sestepz[0].text(), "anywhere on the");
        EXPECT_NEAR(t().sestepz[0].x(), 85, 0.01);  // 70 left of her
        EXPECT_EQ(t().sestepz[4].y(), 120);
        ASSERT_TRUE(t().bbliz);
        EXPECT_EQ(t().bbliz.x(), 480);
        EXPECT_FALSE(t().nextd1z);

        // Boost: the world runs at 3 for 900 ms.
        swipe(300, 330);
        frames(1);
        const double boostedAt = now();
        EXPECT_EQ(rz().mava, 3);
        EXPECT_EQ(t().stepvary2z, 1);
        ASSERT_TRUE(t().nextd1z);
        EXPECT_EQ(t().nextd1z.x(), 50);
        untilMs(boostedAt + 900);
        EXPECT_EQ(rz().mava, 1);

        // Next 2: the apple step runs on timers.
        tapAndRun(t().nextd1z);
        const double next2At = now();
        EXPECT_FALSE(t().nextd1z);
        EXPECT_FALSE(t().bbliz);
        for (const Obj& text : t().sestepz) EXPECT_FALSE(text);
        ASSERT_TRUE(t().thstepz);
        EXPECT_EQ(t().thstepz.text(), "collect the apples from the sky");

        untilMs(next2At + 2500 - 34);
        EXPECT_TRUE(t().thstepz);
        EXPECT_FALSE(t().appl1z);
        untilMs(next2At + 2500);
        EXPECT_FALSE(t().thstepz);
        ASSERT_TRUE(t().appl1z && t().appl2z);
        // Dropped 150 and 250 right of her, then one frame's ride with the world.
        EXPECT_NEAR(t().appl1z.x(), 304, 0.01);
        EXPECT_NEAR(t().appl2z.x(), 404, 0.01);

        untilMs(next2At + 2500 + 5000);
        EXPECT_FALSE(t().appl1z || t().appl2z);  // caught or removed
        untilMs(next2At + 2500 + 7800 - 34);
        EXPECT_FALSE(t().fostep1z);
        untilMs(next2At + 2500 + 7800);
        ASSERT_TRUE(t().fostep1z);
        EXPECT_EQ(rz().attva, 2);
        EXPECT_EQ(t().limca, 0);

        untilMs(next2At + 2500 + 7800 + 2500 - 34);
        EXPECT_FALSE(t().fostepz[0]);
        untilMs(next2At + 2500 + 7800 + 2500);
        EXPECT_FALSE(t().fostep1z);
        ASSERT_TRUE(t().fostepz[2]);
        EXPECT_EQ(t().fostepz[2].text(), "to left to throw an apple");
        EXPECT_NEAR(t().fostepz[0].x(), 325, 0.01);
        ASSERT_TRUE(t().bbliz);
        EXPECT_EQ(t().bbliz.x(), -170);
        EXPECT_EQ(t().limca, 1);
        EXPECT_FALSE(t().nextd2z);

        // Throw: one apple spent, the step done; the apple lives 1500 ms.
        swipe(100, 80);
        frames(1);
        const double thrownAt = now();
        ASSERT_TRUE(rz().herattack[0]);
        EXPECT_EQ(rz().attva, 1);
        EXPECT_EQ(t().stepvary3z, 1);
        EXPECT_EQ(t().aimco, 1);
        ASSERT_TRUE(t().nextd2z);
        EXPECT_EQ(t().nextd2z.x(), 430);
        untilMs(thrownAt + 1500);
        EXPECT_FALSE(rz().herattack[0]);
        EXPECT_EQ(t().aimco, 0);

        // Next 3: the end menu.
        tapAndRun(t().nextd2z);
        EXPECT_FALSE(t().nextd2z);
        EXPECT_FALSE(t().bbliz);
        for (const Obj& text : t().fostepz) EXPECT_FALSE(text);
        ASSERT_TRUE(t().pgimz && t().ssaimz && t().stoag);
        EXPECT_EQ(s().screens.wincon, kTutorialScreen);
    }
};

TEST_F(TutorialTest, AWholePassAndEachEndMenuButton) {
    struct Case {
        const char* name;
        Obj TutorialSteps::*button;
        double x, y;  // where the reference's end menu has it
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"play", &TutorialSteps::pgimz, 250, 58,
         [this] {
             EXPECT_EQ(s().screens.wincon, kGameScreen);
             EXPECT_EQ(t().ovalcz, 1);
             EXPECT_FALSE(rz().hero.visible());
             EXPECT_FALSE(s().worldz.cloud[9].visible());
             EXPECT_EQ(t().stepvary3z, 1);  // the step state is kept
         }},
        {"see steps again", &TutorialSteps::ssaimz, 250, 150,
         [this] {
             EXPECT_EQ(s().screens.wincon, kTutorialScreen);
             ASSERT_TRUE(t().fistepz);
             EXPECT_NEAR(t().fistepz.x(), 245, 0.01);
             EXPECT_EQ(t().fistepz.y(), 60);
             EXPECT_EQ(rz().attva, 0);
             for (double flag : {t().stepvary1z, t().stepvary2z, t().stepvary3z, t().onecq1z, t().onecq2z, t().onecq3z,
                                 t().impc, t().impc1, t().limca})
                 EXPECT_EQ(flag, 0);
             EXPECT_FALSE(s().screens.contre);
         }},
        {"story", &TutorialSteps::stoag, 300, 260,
         [this] {
             EXPECT_EQ(s().screens.wincon, kStoryScreen);
             EXPECT_TRUE(s().screens.contre && s().screens.bgo1 && s().screens.lint[13]);
             EXPECT_EQ(t().impc1, 0);
             EXPECT_EQ(rz().attva, 0);
             EXPECT_FALSE(t().fistepz);  // made again by the continue button
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playThePass();
        const Obj& button = t().*c.button;
        EXPECT_EQ(button.x(), c.x);
        EXPECT_EQ(button.y(), c.y);
        tapAndRun(button);
        EXPECT_FALSE(t().pgimz || t().ssaimz || t().stoag);
        c.check();
    }
}

TEST_F(TutorialTest, StepsAgainRunsTheSamePassOnceMore) {
    playThePass();
    tapAndRun(t().ssaimz);
    const double floorY = rz().hero.y();
    tapAndRun(kHeroColumn, floorY);
    EXPECT_TRUE(t().nextdz);
    tapAndRun(t().nextdz);
    EXPECT_TRUE(t().bbliz);
    EXPECT_EQ(t().bbliz.x(), 480);
}

TEST_F(TutorialTest, ABoostCountsOnlyAfterTheFirstJump) {
    startTutorialThroughTheStory();
    swipe(300, 330);
    frames(1);
    EXPECT_EQ(rz().mava, 3);
    EXPECT_EQ(t().stepvary2z, 0);

    // A boost after the jump but before next 1 is touched completes the speed step at once.
    frames(30);
    tapAndRun(kHeroColumn, rz().hero.y());
    ASSERT_EQ(t().stepvary1z, 1);
    swipe(300, 330);
    frames(1);
    EXPECT_EQ(t().stepvary2z, 1);
    EXPECT_FALSE(t().nextd1z);
    tapAndRun(t().nextdz);
    frames(1);
    EXPECT_TRUE(t().nextd1z);
}

TEST_F(TutorialTest, ThrowsBeforeTheThrowStepNeedAnAppleButSpendNone) {
    startTutorialThroughTheStory();
    // No apple held: nothing flies, and the touch can no longer throw.
    touch(Phase::began, 100, 160, 100, 160);
    touch(Phase::moved, 90, 160, 100, 160);
    frames(1);
    EXPECT_FALSE(rz().herattack[0]);
    rz().attva = 1;
    touch(Phase::moved, 80, 160, 100, 160);
    frames(1);
    EXPECT_FALSE(rz().herattack[0]);
    touch(Phase::ended, 80, 160, 100, 160);
    frames(1);

    // A new touch throws the caught apple, spends nothing and completes no step.
    swipe(100, 80);
    frames(1);
    ASSERT_TRUE(rz().herattack[0]);
    EXPECT_EQ(rz().attva, 1);
    EXPECT_EQ(t().stepvary3z, 0);
    EXPECT_NEAR(rz().herattack[0].y(), rz().hero.y(), 1);  // it flies at the height she had
    // While it flies no other can be thrown.
    swipe(100, 80);
    frames(1);
    EXPECT_EQ(rz().attva, 1);
}

TEST_F(TutorialTest, CatchingAnAppleAndPlatformContacts) {
    startTutorialThroughTheStory();
    dropApplePair(t(), rz());
    const Obj apple = t().appl2z;
    contact(rz().hero, apple);
    EXPECT_EQ(rz().attva, 1);
    EXPECT_FALSE(t().appl2z);
    EXPECT_FALSE(apple);
    EXPECT_TRUE(t().appl1z);

    contact(rz().hero, s().items.platform[1]);
    EXPECT_EQ(rz().hero.y(), 200);
}

TEST_F(TutorialTest, TheBlinkingPanelIsHiddenHalfOfEveryTwoHundredMs) {
    startTutorialThroughTheStory();
    openSpeedStep(t(), rz());
    int hidden = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        hidden += t().bbliz.visible() ? 0 : 1;
    }
    EXPECT_NEAR(hidden, 30, 3);

    // Outside the tutorial it stays as it is.
    s().screens.wincon = kStoryScreen;
    frames(12);
    const bool visible = t().bbliz.visible();
    frames(12);
    EXPECT_EQ(t().bbliz.visible(), visible);
}

TEST_F(TutorialTest, NoTutorialAppleSurvivesTheFirstGameFrame) {
    startTutorialThroughTheStory();
    dropApplePair(t(), rz());
    s().screens.wincon = kGameScreen;
    frames(1);
    EXPECT_FALSE(t().appl1z || t().appl2z);
    EXPECT_NEAR(rz().hero.y(), 600, 1);
}

}  // namespace
}  // namespace bw::test
