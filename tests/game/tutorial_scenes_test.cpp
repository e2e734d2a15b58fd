// The stand-alone tutorial scenes, played through their rows: where each differs from the step
// machine the game scenes' tutorial tests already cover.
#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace bw::test {
namespace {

class TutorialScenes : public GameFixture {
protected:
    void enterRow(const std::string& scene) {
        enter(scene);
        row = scene;
    }
    bool onGameNames() const { return row == "demoso"; }
    // The row's tutorial records: the game's names in demoso, the copy's elsewhere.
    TutorialSteps& t() { return onGameNames() ? s().steps : s().stepsz; }
    Runner& rz() { return onGameNames() ? s().runner : s().runnerz; }
    WorldCopy& wz() { return onGameNames() ? s().world : s().worldz; }

    void land() {
        for (int i = 0; i < 200 && rz().jcon1 == 0; ++i) frames(1);
        ASSERT_EQ(rz().jcon1, 1);
    }
    void jumpNow() {
        land();
        tap(kHeroColumn, rz().hero.y());
        frames(1);
    }
    void boost() {
        swipe(300, 330);
        frames(1);
    }
    void throwLeft() {
        swipe(100, 80);
        frames(1);
    }
    // From next button 2 through the apple step's timers to the throw step.
    void throughTheAppleStep() {
        tapAndRun(t().nextd1z);
        untilMs(run->clock.nowMs() + 2500 + 7800 + 2500 + 100);
    }
    // Jump, speed step, boost, apple step, throw, end menu.
    void playStepsToMenu() {
        jumpNow();
        tapAndRun(t().nextdz);
        boost();
        throughTheAppleStep();
        throwLeft();
        tapAndRun(t().nextd2z);
    }

    std::string row;
};

// ---- lasdemo, lasdemo1: a story (and a start screen) before the tutorial ----

struct StoryScene {
    const char* scene;
    double story, tutorial;  // their wincon
    bool startScreen;
};
constexpr StoryScene kStoryScenes[] = {{"lasdemo", kOpeningStoryScreen, kTutorialAfterOpeningStory, false},
                                       {"lasdemo1", kStoryScreen, kTutorialScreen, true}};

class StoryTutorialScenes : public TutorialScenes {
protected:
    // Through the start screen, where there is one, and the story into the tutorial.
    void throughStoryToTutorial(const StoryScene& c) {
        if (c.startScreen) tapAndRun(s().screens.vfirbu);
        tapAndRun(s().screens.contre);
        ASSERT_EQ(s().screens.wincon, c.tutorial);
    }
};

TEST_F(StoryTutorialScenes, NothingActsBeforeTheStoryIsContinued) {
    for (const StoryScene& c : kStoryScenes) {
        SCOPED_TRACE(c.scene);
        enterRow(c.scene);
        EXPECT_EQ(s().screens.wincon, kFirstScreen);
        EXPECT_EQ(t().fistepz.y(), 36);
        EXPECT_EQ(bool(s().screens.vfirbu), c.startScreen);

        // Inert before the tutorial: no jump, no scroll.
        frames(60);
        const double cloudX = wz().cloud[0].x();
        tap(kHeroColumn, rz().hero.y());
        frames(2);
        EXPECT_EQ(t().stepvary1z, 0);
        EXPECT_EQ(wz().cloud[0].x(), cloudX);
        if (c.startScreen) {
            tap(400, 295);  // the continue button under the band does nothing
            frames(1);
            EXPECT_EQ(s().screens.wincon, kFirstScreen);
            EXPECT_TRUE(s().screens.contre);
            tapAndRun(s().screens.vfirbu);  // the apple: the story built at load shows
            EXPECT_FALSE(s().screens.vfirb);
        }
        EXPECT_EQ(s().screens.wincon, c.story);
        tapAndRun(s().screens.contre);
        EXPECT_EQ(s().screens.wincon, c.tutorial);
        EXPECT_FALSE(s().screens.bgo1);
        frames(1);
        EXPECT_LT(wz().cloud[0].x(), cloudX);
    }
}

TEST_F(StoryTutorialScenes, ThePassJumps135AndEndsInTheMenu) {
    for (const StoryScene& c : kStoryScenes) {
        SCOPED_TRACE(c.scene);
        enterRow(c.scene);
        throughStoryToTutorial(c);
        land();
        const double floorY = rz().hero.y();
        tap(kHeroColumn, floorY);
        frames(1);
        EXPECT_NEAR(rz().hero.y(), floorY - 135, 6);
        ASSERT_TRUE(t().nextdz);
        tapAndRun(t().nextdz);
        boost();
        throughTheAppleStep();
        EXPECT_EQ(t().limca, 1);
        EXPECT_EQ(rz().attva, 2);
        throwLeft();
        EXPECT_EQ(t().nextd2z.x(), 430);
        tapAndRun(t().nextd2z);
        ASSERT_TRUE(t().stoag);
        EXPECT_EQ(t().pgimz.y(), 58);
    }
}

TEST_F(StoryTutorialScenes, SeeStepsAgainClearsThePassAndTheNextFrameMakesTheTextAt30) {
    for (const StoryScene& c : kStoryScenes) {
        SCOPED_TRACE(c.scene);
        enterRow(c.scene);
        throughStoryToTutorial(c);
        playStepsToMenu();
        tapAndRun(t().ssaimz);
        EXPECT_EQ(rz().attva, 0);
        EXPECT_EQ(t().stepvary3z + t().impc + t().impc1 + t().limca, 0);
        EXPECT_FALSE(t().stoag);
        ASSERT_TRUE(t().fistepz);
        EXPECT_NEAR(t().fistepz.x(), 245, 0.5);  // the apples she caught may have pushed her a little
        EXPECT_EQ(t().fistepz.y(), 30);
    }
}

TEST_F(StoryTutorialScenes, TheStoryButtonShowsTheStoryInItsStateNeverTheStartScreen) {
    for (const StoryScene& c : kStoryScenes) {
        SCOPED_TRACE(c.scene);
        enterRow(c.scene);
        throughStoryToTutorial(c);
        playStepsToMenu();
        tapAndRun(t().stoag);
        EXPECT_EQ(s().screens.wincon, c.story);
        EXPECT_FALSE(s().screens.vfirb);
        EXPECT_TRUE(s().screens.contre);
        EXPECT_EQ(t().stepvary1z, 0);
        tapAndRun(s().screens.contre);
        EXPECT_EQ(s().screens.wincon, c.tutorial);
        EXPECT_EQ(t().fistepz.y(), 30);
    }
}

TEST_F(StoryTutorialScenes, PlayRemovesTheTutorialButItsCloudsAndEntersTheGame) {
    for (const StoryScene& c : kStoryScenes) {
        SCOPED_TRACE(c.scene);
        enterRow(c.scene);
        const std::size_t mark = traceMark();
        throughStoryToTutorial(c);
        playStepsToMenu();
        EXPECT_TRUE(effectsSince(mark).empty());  // no music, sound or advertisement of its own
        tapAndRun(t().pgimz);
        EXPECT_EQ(t().ovalcz, 1);
        EXPECT_EQ(s().screens.wincon, c.tutorial);
        EXPECT_FALSE(t().pgimz || t().ssaimz || t().stoag);
        EXPECT_FALSE(rz().hero);
        EXPECT_FALSE(wz().bac[0] || wz().lta[0] || wz().house[9]);
        EXPECT_TRUE(wz().cloud[9]);
        EXPECT_EQ(linesSince(mark, "scene.enter topuy1"), 1);
        EXPECT_TRUE(s().runner.hero);
    }
}

// ---- demosi ... demosi7, demoso: no screen state, a row each ----

struct Row {
    const char* scene;
    const char* playScene;
    double next3X, playY, stepsAgainY;
    bool keepsApples;            // see steps again leaves attvaz, and slot 1 full sends the next throw to slot 2
    bool throwAloneBringsNext3;  // next button 3 waits for no other gesture
    bool storyButton;
};
// clang-format off
const Row kRows[] = {
    {"demosi", "topuy", 300, 78, 156, true, true, false},
    {"demoso", "topuy", 300, 78, 156, true, true, false},
    {"demosi1", "topuy1", 300, 78, 156, true, true, false},
    {"demosi2", "topuy1", 300, 78, 156, true, true, false},
    {"demosi3", "topuy1", 300, 78, 156, true, false, false},
    {"demosi4", "topuy1", 300, 78, 156, false, false, false},
    {"demosi5", "topuy1", 430, 58, 150, false, false, false},
    {"demosi6", "topuy1", 430, 58, 150, false, false, true},
    {"demosi7", "topuy1", 430, 58, 150, false, false, true},
};
// clang-format on

TEST_F(TutorialScenes, EachRowLoadsItsWorldHeroineAndFirstText) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.scene);
        enterRow(r.scene);
        const std::string z = onGameNames() ? "" : "z";
        std::vector<std::string> order;
        for (std::uint32_t id : run->stage.order()) order.push_back(run->stage.at(id).name);
        ASSERT_EQ(order.size(), 2u + 10 + 10 + 14 + 14 + 8 + 10 + 2);  // the world, her, the first text
        EXPECT_EQ(order.front(), "bac1" + z);
        EXPECT_EQ(order[order.size() - 2], "hero" + z);
        EXPECT_EQ(order.back(), "fistep" + z);
        EXPECT_EQ(t().fistepz.x(), 245);
        EXPECT_EQ(t().fistepz.y(), 36);
        EXPECT_EQ(rz().hero.y(), 156);
        EXPECT_EQ(wz().ground[0].x(), 40);
        EXPECT_TRUE(run->scenes.recycleOnSceneChange());
        EXPECT_TRUE(effectsSince(0).empty());
        std::vector<std::string> names;
        for (const auto& field : run->state()) names.push_back(field.first);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a dump name printed twice";
    }
}

TEST_F(TutorialScenes, NextButtonsFollowEachRowsRule) {
    struct Case {
        const char* scene;
        bool next2AfterBoostAlone;  // a boost before any jump brings next button 2
        bool next2WaitsForNext1;    // after the jump and a boost, next 2 comes only once next 1 is touched
    };
    for (const Case c : {Case{"demosi", true, false}, Case{"demosi3", false, false}, Case{"demosi4", false, true}}) {
        SCOPED_TRACE(c.scene);
        enterRow(c.scene);
        land();
        boost();
        EXPECT_EQ(bool(t().nextd1z), c.next2AfterBoostAlone);
        // A second boost 500 ms later ends with the first one's timer.
        const double firstAt = run->clock.nowMs();
        untilMs(firstAt + 500);
        boost();
        untilMs(firstAt + 950);
        EXPECT_EQ(rz().mava, 1);

        jumpNow();
        boost();
        EXPECT_TRUE(t().nextdz);
        EXPECT_EQ(bool(t().nextd1z), !c.next2WaitsForNext1);
        tapAndRun(t().nextdz);
        frames(1);
        EXPECT_TRUE(t().nextd1z);
    }
}

TEST_F(TutorialScenes, EachRowPlaysItsPassToItsEndMenuAndOn) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.scene);
        enterRow(r.scene);
        playStepsToMenu();
        EXPECT_EQ(rz().attva, 1);
        EXPECT_TRUE(rz().herattack[0]);
        EXPECT_EQ(t().pgimz.y(), r.playY);
        EXPECT_EQ(t().ssaimz.y(), r.stepsAgainY);
        ASSERT_EQ(bool(t().stoag), r.storyButton);
        if (r.storyButton) {
            EXPECT_EQ(t().stoag.get()->playing, r.scene != std::string("demosi6"));
        }

        // See steps again; then a throw at once.
        tapAndRun(t().ssaimz);
        EXPECT_FALSE(t().stoag);
        EXPECT_EQ(rz().attva, r.keepsApples ? 1 : 0);
        EXPECT_EQ(t().stepvary1z + t().stepvary2z + t().stepvary3z + t().onecq3z + t().impc + t().impc1, 0);
        EXPECT_EQ(t().fistepz.y(), 30);
        untilMs(run->clock.nowMs() + 1600);  // a one-at-a-time apple is gone by now
        throwLeft();
        EXPECT_EQ(bool(rz().herattack[1]), r.keepsApples);  // slot 1 still holds the first pass's apple
        EXPECT_EQ(bool(t().nextd2z), r.throwAloneBringsNext3);

        // Play, after a second pass.
        playStepsToMenu();
        const double cloudX = wz().cloud[0].x();
        const std::size_t mark = traceMark();
        tapAndRun(t().pgimz);
        EXPECT_EQ(t().ovalcz, 1);
        EXPECT_FALSE(t().pgimz || t().ssaimz || t().stoag);
        EXPECT_EQ(linesSince(mark, std::string("scene.enter ") + r.playScene), 1);
        EXPECT_TRUE(s().runner.hero);  // the runner's game
        if (onGameNames()) continue;   // its names now hold the game's world
        const bool hides = r.scene == std::string("demosi7");
        EXPECT_EQ(bool(rz().hero), hides);
        EXPECT_FALSE(rz().hero.visible());
        EXPECT_EQ(bool(wz().bac[0]), hides);
        EXPECT_FALSE(wz().bac[0].visible());
        EXPECT_TRUE(wz().cloud[0].visible());
        frames(5);
        EXPECT_EQ(wz().cloud[0].x(), cloudX);
        if (hides) continue;
        // With her gone the tutorial's gestures do nothing.
        const double held = rz().attva;
        throwLeft();
        boost();
        EXPECT_EQ(rz().attva, held);
        EXPECT_EQ(rz().mava, 1);
        EXPECT_FALSE(rz().herattack[0] || rz().herattack[1]);
    }
}

// ---- after play, and across scenes ----

TEST_F(TutorialScenes, HandlersThatComeAfterPlayMakeNothingWithoutTheHeroine) {
    enterRow("demosi1");
    jumpNow();
    tapAndRun(t().nextdz);
    boost();
    tapAndRun(t().nextd1z);
    untilMs(run->clock.nowMs() + 2600);  // the apples drop; the assumption step is due 7800 ms later
    const double dropAt = run->clock.nowMs();
    contact(rz().hero, t().appl1z);
    contact(rz().hero, t().appl2z);
    ASSERT_EQ(rz().attva, 2);
    throwLeft();
    tapAndRun(t().nextd2z);
    tapAndRun(t().ssaimz);  // a new pass, with a next button 1 left untouched
    jumpNow();
    ASSERT_TRUE(t().nextdz);
    throwLeft();
    tapAndRun(t().nextd2z);
    land();
    tap(kHeroColumn, rz().hero.y());  // a jump less than 780 ms before play
    frames(1);
    tapAndRun(t().pgimz);
    ASSERT_LT(run->clock.nowMs(), dropAt + 7800);
    ASSERT_FALSE(rz().hero);

    const Obj leftover = t().nextdz;
    tapAndRun(leftover);  // the speed step: the button goes, nothing is made
    EXPECT_FALSE(leftover);
    EXPECT_FALSE(t().sestepz[0] || t().bbliz);
    untilMs(dropAt + 7800 + 100);
    EXPECT_EQ(rz().attva, 2);  // the assumption step's plain state change, and nothing made
    EXPECT_EQ(count("fostep1z"), 0);
    untilMs(dropAt + 7800 + 2500 + 100);
    EXPECT_EQ(count("fostep2z") + count("bbliz"), 0);  // nor a throw step started
}

TEST_F(TutorialScenes, ANextButtonOpensItsStepOnceEvenWhenALaterPassMadeAnother) {
    enterRow("demosi");
    jumpNow();
    ASSERT_TRUE(t().nextdz);
    t().onecq1z = 0;  // as after see steps again with next button 1 untouched
    frames(1);
    ASSERT_EQ(count("nextdz"), 2);
    tapAndRun(t().nextdz);  // both lie there: each opens the step once, and both go
    EXPECT_EQ(count("nextdz"), 0);
    const int texts = count("sestep1z");
    tap(200, 90);
    frames(1);
    EXPECT_EQ(count("sestep1z"), texts);
}

TEST_F(TutorialScenes, TheGameNamedTutorialThrowsTheGamesApplesFirst) {
    enterRow("demoso");
    playStepsToMenu();
    tapAndRun(t().pgimz);
    ASSERT_EQ(run->scenes.current(), "topuy");
    Runner& game = s().runner;
    for (int i = 0; i < 200 && game.jcon1 == 0; ++i) frames(1);
    game.attva = 2;
    const std::string shown = s().hud.weapt.text();
    throwLeft();
    ASSERT_TRUE(game.herattack[0]);
    EXPECT_EQ(game.attva, 1);
    EXPECT_EQ(s().hud.weapt.text(), shown);  // a tutorial throw leaves the count shown
    untilMs(run->clock.nowMs() + 2000);
    EXPECT_TRUE(game.herattack[0]);  // nothing removes it
    throwLeft();
    EXPECT_TRUE(game.herattack[1]);
    EXPECT_EQ(game.attva, 0);
}

TEST_F(TutorialScenes, TheStoryButtonLeadsThroughTheStoryIntoTheTutorialAtTwiceItsSpeed) {
    for (const char* scene : {"demosi6", "demosi7"}) {
        SCOPED_TRACE(scene);
        const bool hides = scene == std::string("demosi7");
        enterRow(scene);
        playStepsToMenu();
        const Obj oldHouse = wz().house[0];
        tapAndRun(t().stoag);
        EXPECT_EQ(run->scenes.current(), "storio");
        EXPECT_EQ(t().ovalcz, hides ? 0 : 1);
        EXPECT_EQ(bool(oldHouse), hides);
        EXPECT_FALSE(oldHouse.visible());
        tapAndRun(s().screens.contre);
        ASSERT_EQ(run->scenes.current(), "demosi5");
        EXPECT_EQ(t().ovalcz, 0);
        EXPECT_FALSE(oldHouse.visible());  // hidden before, hidden still
        const double x = wz().cloud[0].x();
        frames(1);
        EXPECT_EQ(wz().cloud[0].x(), x - 2);  // both loops move the new world

        // No story button leads back into the story already built.
        row = "demosi5";
        playStepsToMenu();
        EXPECT_TRUE(t().pgimz);
        EXPECT_FALSE(t().stoag);
    }
}

TEST_F(TutorialScenes, TheHidingTutorialThrowsOutOfSightAfterPlayAndReusesAHeldHeroine) {
    enterRow("demosi7");
    playStepsToMenu();
    tapAndRun(t().pgimz);
    ASSERT_EQ(run->scenes.current(), "topuy1");
    untilMs(run->clock.nowMs() + 1600);
    ASSERT_FALSE(rz().herattack[0]);
    ASSERT_EQ(rz().attva, 1);
    throwLeft();
    frames(1);
    ASSERT_TRUE(rz().herattack[0]);
    EXPECT_FALSE(rz().herattack[0].visible());
    EXPECT_EQ(rz().attva, 0);  // the throw step's rule: it spends

    // Entered in-process while a tutorial heroine is held: hers is taken, the world shown again.
    enter("topuy33");
    Obj held = s().runnerz.hero;
    s().runnerz.hero.setVisible(false);
    setWorldVisible(s().worldz, false);
    s().worldz.tree[3].remove();
    engine().scenes.enter("demosi7");
    row = "demosi7";
    EXPECT_EQ(rz().hero, held);
    EXPECT_EQ(count("heroz"), 1);
    EXPECT_EQ(count("bac1z"), 1);
    EXPECT_EQ(count("tree4z"), 1);   // what was missing is made
    EXPECT_EQ(count("ltaz[1]"), 2);  // the floor is always laid anew
    EXPECT_TRUE(held.visible());
    EXPECT_TRUE(wz().bac[0].visible());
    EXPECT_EQ(held.x(), 155);
    EXPECT_EQ(held.y(), 156);
}

}  // namespace
}  // namespace bw::test
