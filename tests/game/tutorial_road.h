#pragma once
// The road through the start-screen versions by their own buttons: start screen, story,
// tutorial steps, end menu, game, game over and back.
#include "game_fixture.h"

namespace bw::test {

class TutorialRoad : public GameFixture {
protected:
    Obj& hero() { return s().runner.hero; }
    Obj& heroz() { return s().runnerz.hero; }

    void landTutorialHero() {
        until([&] { return s().runnerz.jcon1 == 1; });
    }
    void jumpTutorialHero() { tapAndRun(heroz().x(), heroz().y()); }

    // From a tutorial at its jump step to its end menu, by the gestures and next buttons.
    void playStepsToMenu() {
        landTutorialHero();
        jumpTutorialHero();
        until([&] { return bool(t().nextdz); });
        tapAndRun(t().nextdz);
        swipe(300, 330);  // speed
        frames(1);
        until([&] { return bool(t().nextd1z); });
        tapAndRun(t().nextd1z);  // then the apples on their timers
        until([&] { return bool(t().fostepz[0]); });
        swipe(100, 80);  // throw
        frames(1);
        until([&] { return bool(t().nextd2z); });
        tapAndRun(t().nextd2z);
        ASSERT_TRUE(t().pgimz);
    }
    // From the start screen through story and tutorial to the end menu.
    void playToEndMenu() {
        toTutorial();
        playStepsToMenu();
    }
    void play() { tapAndRun(t().pgimz); }
    void stepsAgain() { tapAndRun(t().ssaimz); }
    void storyAgain() { tapAndRun(t().stoag); }

    // Load to a running game through every screen.
    void playThroughTutorial() {
        playToEndMenu();
        play();
    }
    void endGame() {
        s().hud.health = 0;
        frames(1);
        ASSERT_TRUE(s().over.mmn);
    }
    void playAgain() { tapAndRun(s().over.butb); }
    void mainMenu() { tapAndRun(s().over.mmn); }

    // Heart images on the stage, held or not.
    int heartImages() {
        int n = 0;
        for (std::uint32_t id : run->stage.order()) n += run->stage.at(id).name.rfind("hearti[", 0) == 0;
        return n;
    }
    // Only the five hearts of a new row stand, 23 apart from x 375, all shown.
    void expectFreshRow() {
        EXPECT_EQ(heartImages(), 5);
        for (int k = 1; k <= 5; ++k) {
            const Obj& heart = s().hud.hearti[k - 1];
            EXPECT_EQ(heart.x(), 375 + 23 * (k - 1));
            EXPECT_EQ(heart.y(), 10);
            EXPECT_TRUE(heart.visible());
        }
        EXPECT_EQ(s().hud.hxp, 490);
    }
    int heartsShown() {
        int n = 0;
        for (const Obj& heart : s().hud.hearti) n += heart.visible();
        return n;
    }
};

}  // namespace bw::test
