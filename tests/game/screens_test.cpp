#include "game/screens.h"

#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/settings.h"

namespace bw::test {
namespace {

using Effects = std::vector<std::string>;

std::string adLines(const std::string& unit) { return "ads.init admob " + unit; }
const std::string kShow = "ads.show interstitial";

using ScreensTest = GameFixture;

TEST_F(ScreensTest, LoadEndsOnTheTitleWithTheMenuMusic) {
    enter();
    EXPECT_EQ(s().screens.wincon, kFirstScreen);
    EXPECT_EQ(effectsSince(0), (Effects{"audio.load socf.mp3", "audio.load menusound.mp3", "audio.load gamesound.mp3",
                                        "audio.play menusound.mp3 1 -1"}));
    EXPECT_TRUE(s().screens.vfirbu1 && s().screens.contre && s().stepsz.fistepz);
    // The platforms wait out of view, 1000 below the heights drawn at load.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(s().screens.prp[k]);
        EXPECT_EQ(s().items.platform[k].y(), s().items.plapo[k] + 1000);
        EXPECT_EQ(*s().screens.prp[k], s().items.plapo[k]);
    }
}

// One case per screen change: the state it leads to, and the advertising and music it makes.
TEST_F(ScreensTest, EveryTransitionMakesItsAdvertisementAndMusicAndNothingElse) {
    const BuildSettings& ads = buildSettings();
    struct Case {
        const char* name;
        std::function<void()> reach;  // to the screen the trigger acts on
        std::function<void()> trigger;
        double wincon;
        double health;  // 0: the game-over screen
        Effects effects;
    };
    auto health0 = [this] {
        s().hud.health = 0;
        frames(1);
    };
    // The trigger of a button: a tap where it stands, its handle read from its record when it runs.
    auto tapOn = [this](auto record, auto button) {
        return [this, record, button] { tapAndRun(s().*record.*button); };
    };
    auto screen = [&](Obj Screens::*button) { return tapOn(&Globals::screens, button); };
    auto menu = [&](Obj TutorialSteps::*button) { return tapOn(&Globals::stepsz, button); };
    auto gameOver = [&](Obj GameOver::*button) { return tapOn(&Globals::over, button); };
    const Effects newGameMusic{"audio.pause 1", "audio.play gamesound.mp3 2 -1"};
    // clang-format off
    const std::vector<Case> cases{
        {"title steps", [] {}, screen(&Screens::vfirbu), kStoryScreen, 5, {}},
        {"title play", [] {}, screen(&Screens::vfirbu1), kGameScreen, 5,
         {adLines(ads.adUnitB), kShow, newGameMusic[0], newGameMusic[1]}},
        {"story continue", [this] { toStory(); }, screen(&Screens::contre), kTutorialScreen, 5,
         {adLines(ads.adUnitA), kShow}},
        {"end menu play", [this] { skipToEndMenu(); }, menu(&TutorialSteps::pgimz), kGameScreen, 5,
         {adLines(ads.adUnitB), kShow, newGameMusic[0], newGameMusic[1]}},
        {"end menu steps again", [this] { skipToEndMenu(); }, menu(&TutorialSteps::ssaimz), kTutorialScreen, 5, {}},
        {"end menu story", [this] { skipToEndMenu(); }, menu(&TutorialSteps::stoag), kStoryScreen, 5,
         {adLines(ads.adUnitC), kShow}},
        {"game over", [this] { playFromTitle(); }, health0, kGameScreen, 0, {"audio.pause 2", "audio.resume 1"}},
        {"play again", [this] { toGameOver(); }, gameOver(&GameOver::butb), kGameScreen, 5,
         {adLines(ads.adUnitA), kShow, "audio.pause 1", "audio.resume 2"}},
        {"main menu", [this] { toGameOver(); }, gameOver(&GameOver::mmn), kFirstScreen, 5,
         {"audio.pause 2", "audio.resume 1"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        c.reach();
        const std::size_t mark = traceMark();
        c.trigger();
        EXPECT_EQ(s().screens.wincon, c.wincon);
        EXPECT_EQ(s().hud.health, c.health);
        EXPECT_EQ(effectsSince(mark), c.effects);
    }
}

TEST_F(ScreensTest, PlayRightAfterLoadStartsAFreshGame) {
    enter();
    s().hud.score = 12;
    s().runner.attva = 2;
    playFromTitle();
    Globals& st = s();
    EXPECT_FALSE(st.stepsz.fistepz || st.screens.bgo1 || st.screens.contre || st.screens.vfirb || st.screens.vfirbu);
    for (const Obj& line : st.screens.lint) EXPECT_FALSE(line);
    for (const Obj& letter : st.screens.titleLetters) EXPECT_FALSE(letter);
    EXPECT_FALSE(st.runnerz.hero.visible());
    EXPECT_FALSE(st.worldz.bac[0].visible());
    EXPECT_FALSE(st.worldz.lta[9].visible());
    EXPECT_EQ(st.stepsz.ovalcz, 1);
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(st.hud.hearti[k]);
        EXPECT_EQ(st.hud.hearti[k].x(), 375 + 23 * k);
        EXPECT_TRUE(st.hud.hearti[k].visible());
    }
    EXPECT_EQ(st.hud.score, 0);
    EXPECT_EQ(st.runner.attva, 0);
    EXPECT_EQ(st.hud.scorev.text(), "0");
    EXPECT_EQ(st.hud.weapt.text(), "0");
    // Back at the heights drawn at load.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(st.items.platform[k].y(), st.items.plapo[k], 0.01);
}

TEST_F(ScreensTest, TheTutorialKeepsThePlatformsAtTheHeightsOfTheFirstLowering) {
    enter();
    const auto heights = s().items.plapo;
    toTutorial();
    EXPECT_NEAR(s().runnerz.hero.y(), 200, 1);  // one physics step after the handler
    EXPECT_EQ(s().stepsz.fistepz.y(), 36);      // the one made at load is kept
    scene().tutorial().showMenu();
    tapAndRun(s().stepsz.stoag);
    tapAndRun(s().screens.contre);  // a second lowering changes nothing
    for (int k = 0; k < 3; ++k) EXPECT_EQ(*s().screens.prp[k], heights[k]);
    scene().tutorial().showMenu();
    tapAndRun(s().stepsz.pgimz);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(s().items.platform[k].y(), heights[k], 0.01);
}

TEST_F(ScreensTest, AfterTheMainMenuTheStoryIsBuiltAgainWithTheStepFlagsCleared) {
    enter();
    toGameOver();
    tapAndRun(s().over.mmn);
    EXPECT_EQ(count("vfirbu"), 1);
    s().stepsz.stepvary2z = 1;
    s().stepsz.onecq3z = 1;
    toStory();
    EXPECT_EQ(s().screens.wincon, kStoryScreen);
    EXPECT_EQ(count("contre"), 1);
    EXPECT_EQ(count("lint14"), 1);
    EXPECT_EQ(s().screens.lint[0].text(), "This is 'Tansy', a sweets lover.");
    EXPECT_EQ(s().stepsz.stepvary2z, 0);
    EXPECT_EQ(s().stepsz.onecq3z, 0);
    // Nothing of a world stands behind it.
    EXPECT_FALSE(s().world.bac[0].visible());
    EXPECT_FALSE(s().worldz.bac[0].visible());

    // The first story visit finds its story complete and leaves the flags alone.
    enter();
    s().stepsz.stepvary2z = 1;
    toStory();
    EXPECT_EQ(count("contre"), 1);
    EXPECT_EQ(s().stepsz.stepvary2z, 1);
}

TEST_F(ScreensTest, MainMenuThenPlayStartsTheGameMusicAnewWithNewHearts) {
    enter();
    toGameOver();
    const Obj oldHeart = s().hud.hearti[0];
    tapAndRun(s().over.mmn);
    const std::size_t mark = traceMark();
    playFromTitle();
    const Effects effects = effectsSince(mark);
    // The playback paused at the game over is ended; a new one starts from the beginning.
    EXPECT_EQ(effects, (Effects{"ads.init admob " + buildSettings().adUnitB, "ads.show interstitial", "audio.pause 1",
                                "audio.stop 2", "audio.play gamesound.mp3 2 -1"}));
    EXPECT_FALSE(oldHeart);
    for (const Obj& heart : s().hud.hearti) EXPECT_TRUE(heart && heart.visible());
}

// The story lies under the title from load on, and no button keeps a touch to itself.
TEST_F(ScreensTest, TouchesReachButtonsUnderOtherScreens) {
    // The continue button beneath the title does nothing: it acts only while the story is up.
    enter();
    const std::size_t before = run->stage.order().size();
    tap(400, 295);
    frames(1);
    EXPECT_EQ(s().screens.wincon, kFirstScreen);
    EXPECT_EQ(run->stage.order().size(), before);
    EXPECT_TRUE(s().screens.contre);
}

}  // namespace
}  // namespace bw::test
