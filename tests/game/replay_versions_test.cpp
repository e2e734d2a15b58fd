// topuy14 to topuy17: how each enters the tutorial and replays its steps.
#include "tutorial_road.h"

namespace bw::test {
namespace {

// Checks the tutorial's opening state in four scene versions against a table. For every scene and
// situation the test drives the shared road helpers to the point just before the tutorial opens,
// notes both heroines' heights, takes the last step and compares the first text and the heights
// with the row's entry. A second test plants leftover buttons before entry and counts which ones
// survive.
class ReplayVersionsTest : public TutorialRoad {
protected:
    // Where an object was put before this frame's physics step: its y less one step at its speed.
    static double placedY(const Obj& o) { return o.y() - o.vy() / 30; }
};

// The order is fixed: the loop casts 0 to 4 to these values and uses the same number to index
// bySituation.
enum class Situation { firstEntry, storyAgainBeforeAGame, afterAGame, stepsAgainBeforeAGame, stepsAgainAfterAGame };
// The position tells the two texts apart: the one from load stands at (245, 36), a made one at y
// 60, 90 to the right of heroz.
enum class FirstText { fromLoad, none, made };

struct Outcome {
    FirstText text;
    bool heroinesPlaced;  // hero put at 600 and heroz at 56; otherwise both left where they were
};

TEST_F(ReplayVersionsTest, EachSceneEntersAndReplaysTheTutorialByItsRow) {
    constexpr Outcome load{FirstText::fromLoad, false}, loadPlaced{FirstText::fromLoad, true};
    constexpr Outcome none{FirstText::none, false}, made{FirstText::made, false}, madePlaced{FirstText::made, true};
    struct Row {
        const char* scene;
        Outcome bySituation[5];  // in the order of Situation
    };
    const Row rows[] = {
        {"topuy14", {load, none, madePlaced, none, none}},
        {"topuy15", {load, none, madePlaced, none, made}},
        {"topuy16", {loadPlaced, madePlaced, madePlaced, made, made}},
        {"topuy17", {loadPlaced, madePlaced, madePlaced, made, made}},
    };
    for (const Row& row : rows) {
        for (int k = 0; k < 5; ++k) {
            const auto situation = static_cast<Situation>(k);
            SCOPED_TRACE(std::string(row.scene) + " situation " + std::to_string(k));
            enter(row.scene);
            const bool afterAGame = situation == Situation::afterAGame || situation == Situation::stepsAgainAfterAGame;
            if (afterAGame) {
                playThroughTutorial();
                endGame();
                mainMenu();
            }
            toStory();
            // Both conditions can hold: situation 4 plays and ends a game first, then runs the
            // steps to their menu, and only then asks for them again.
            const bool replay = situation != Situation::firstEntry && situation != Situation::afterAGame;
            if (replay) {
                continueToTutorial();
                playStepsToMenu();
            }
            if (situation == Situation::storyAgainBeforeAGame) storyAgain();
            // Read before the last step, since these are the heights expected when the heroines
            // are left in place.
            const double heroY = hero().y(), herozY = heroz().y();
            if (situation == Situation::stepsAgainBeforeAGame || situation == Situation::stepsAgainAfterAGame)
                stepsAgain();
            else
                continueToTutorial();

            const Outcome& want = row.bySituation[k];
            // Holds for all outcomes: a replay must not leave a second text on the stage.
            EXPECT_LE(count("fistepz"), 1);
            switch (want.text) {
                case FirstText::fromLoad:
                    ASSERT_TRUE(t().fistepz);
                    EXPECT_EQ(t().fistepz.x(), 245);
                    EXPECT_EQ(t().fistepz.y(), 36);
                    break;
                // The count also catches an image still on the stage after its handle was emptied.
                case FirstText::none:
                    EXPECT_FALSE(t().fistepz);
                    EXPECT_EQ(count("fistepz"), 0);
                    break;
                case FirstText::made:
                    ASSERT_TRUE(t().fistepz);
                    EXPECT_EQ(t().fistepz.y(), 60);
                    EXPECT_NEAR(t().fistepz.x(), heroz().x() + 90, 0.01);
                    break;
            }
            EXPECT_NEAR(placedY(hero()), want.heroinesPlaced ? 600 : heroY, 0.5);
            EXPECT_NEAR(placedY(heroz()), want.heroinesPlaced ? 56 : herozY, 0.5);
        }
    }
}

TEST_F(ReplayVersionsTest, OnlyTopuy17RemovesLeftoverNextButtonsAtEntry) {
    for (const auto& [scene, removes] : {std::pair{"topuy16", false}, std::pair{"topuy17", true}}) {
        SCOPED_TRACE(scene);
        enter(scene);
        toStory();
        for (Obj* button : {&t().nextdz, &t().nextd1z, &t().nextd2z})
            *button = stage().newImage("leftover", "bbli.png", 0, 0);
        continueToTutorial();
        EXPECT_TRUE(t().nextdz);
        EXPECT_EQ(bool(t().nextd1z), !removes);
        EXPECT_EQ(bool(t().nextd2z), !removes);
        // With removal one of the three planted images remains, the one put in nextdz.
        EXPECT_EQ(count("leftover"), removes ? 1 : 3);
    }
}

}  // namespace
}  // namespace bw::test
