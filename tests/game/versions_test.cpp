/*
 * Plays numbered scenes of the game, topuy18 to topuy35, through the same screens and checks where
 * they differ: advertisements, music, the leaderboard request, the throwing rule, the tutorial's
 * start and jump, and the start screen. The fixture drives a scene with taps and forced game
 * overs, then reads what the run recorded, either as effect lines from the trace or as objects on
 * the stage. topuy33 is the reference whose music the other scenes are compared with. Most tests
 * loop over a table of scenes; entering a scene has to give an empty record, because the helpers
 * read from its beginning.
 */
#include <string>
#include <tuple>
#include <vector>

#include "game/names.h"
#include "game/screens.h"
#include "game_fixture.h"
#include "platform/settings.h"

namespace bw::test {
namespace {

using Lines = std::vector<std::string>;

class VersionsTest : public GameFixture {
protected:
    // Continue, play, game over, play again, game over, main menu, play: every transition that
    // may show an advertisement or switch the music.
    void playThroughTheScreens() {
        // Setting the health to 0 and running one frame brings the game over, whose buttons are
        // tapped next. The steps must keep this order, since each tap needs the screen that the
        // step before it opened.
        skipToEndMenu();
        tapAndRun(s().stepsz.pgimz);
        s().hud.health = 0;
        frames(1);
        tapAndRun(s().over.butb);
        s().hud.health = 0;
        frames(1);
        tapAndRun(s().over.mmn);
        // The title has this play button; the start screen of topuy18 to topuy25 does not, so
        // there the second game is reached through the story and the tutorial's end menu again.
        // Both ways end in the game, which the caller checks.
        if (s().screens.vfirbu1) {
            playFromTitle();
            return;
        }
        skipToEndMenu();  // a start screen has no play button
        tapAndRun(s().stepsz.pgimz);
    }
    // The slots of the advertisements shown, in order ("ABAB").
    std::string adSlots() const {
        // Whole lines are compared, and the three tests are independent, so the unit ids must
        // differ for one line to give one letter.
        const BuildSettings& units = buildSettings();
        std::string slots;
        for (const std::string& line : effectsSince(0)) {
            if (line == "ads.init admob " + units.adUnitA) slots += 'A';
            if (line == "ads.init admob " + units.adUnitB) slots += 'B';
            if (line == "ads.init admob " + units.adUnitC) slots += 'C';
        }
        return slots;
    }
    Lines audioLines() const {
        Lines out;
        // Searching backwards from position 0 can match just at the start of the line, which makes
        // this a prefix test.
        for (const std::string& line : effectsSince(0))
            if (line.rfind("audio.", 0) == 0) out.push_back(line);
        return out;
    }
    int thrownApples() {
        int n = 0;
        // Counts by name on the stage and not through the runner's slots, so an apple that no slot
        // refers to any more is still found.
        for (std::uint32_t id : run->stage.order()) n += run->stage.at(id).name.rfind("herattack", 0) == 0;
        return n;
    }
};

TEST_F(VersionsTest, EachVersionShowsItsAdvertisementsAndKeepsOrDropsTheMusic) {
    enter("topuy33");
    playThroughTheScreens();
    // Must be taken before the loop below enters other scenes, as audioLines reads the current
    // run.
    const Lines referenceMusic = audioLines();
    ASSERT_EQ(adSlots(), "ABAB");

    struct Case {
        const char* scene;
        const char* slots;
        bool music;
    };
    // The slots are in the order shown: "BAB" is the reference's sequence without its first
    // advertisement, and "" means that none appeared on the whole walk.
    const Case cases[] = {
        {"topuy35", "ABAB", true}, {"topuy34", "ABAB", true}, {"topuy32", "BAB", true}, {"topuy31", "", true},
        {"topuy30", "", true},     {"topuy29", "", true},     {"topuy28", "", false},   {"topuy27", "", false},
        {"topuy26", "", false},    {"topuy25", "", false},    {"topuy24", "", false},   {"topuy23", "", false},
        {"topuy22", "", false},    {"topuy21", "", false},    {"topuy20", "", false},   {"topuy19", "", false},
        {"topuy18", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        playThroughTheScreens();
        EXPECT_EQ(adSlots(), c.slots);
        // With music the lines must match the reference one for one. Without it, loading socf.mp3
        // is the single audio call: these game overs are left too soon for a letter to touch down
        // and sound.
        if (c.music)
            EXPECT_EQ(audioLines(), referenceMusic);
        else
            EXPECT_EQ(audioLines(), Lines{"audio.load socf.mp3"});
        EXPECT_EQ(s().screens.wincon, kGameScreen);
        EXPECT_TRUE(s().hud.hearti[4]);
    }
}

TEST_F(VersionsTest, TheSilentVersionsSoundOnlyTheLetterTouchDowns) {
    for (const char* scene : {"topuy26", "topuy27", "topuy28"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        playFromTitle();
        for (Obj& ice : s().items.ice) ice.remove();  // they would catch a letter
        s().hud.health = 0;
        frames(200);
        EXPECT_EQ(s().over.lwas, 8);
        Lines plays;
        // Cuts the last two words off a play line when the final one is a single character. The
        // search starts at the third character from the end, so a line ending in " 1 0" is cut
        // before the 1, not before the 0. The load line is dropped first.
        for (const std::string& line : audioLines())
            if (line != "audio.load socf.mp3") plays.push_back(line.substr(0, line.rfind(' ', line.size() - 3)));
        EXPECT_EQ(plays, Lines(8, "audio.play socf.mp3"));
    }
}

TEST_F(VersionsTest, TheLeaderboardIsAskedForOnceWhileLoadingOnAndroidOnly) {
    struct Case {
        const char* scene;
        const char* platform;
        int requests;
    };
    // The platform name must match exactly: lower case or a trailing space gives no request.
    // topuy33 makes none even on Android.
    const Case cases[] = {
        {"topuy34", "Android", 1},  {"topuy35", "Android", 1}, {"topuy34", "android", 0},
        {"topuy35", "Android ", 0}, {"topuy34", "Linux", 0},   {"topuy33", "Android", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " on \"" + c.platform + "\"");
        enter(c.scene, 1, c.platform);
        // These lines still carry their leading number, unlike those of effectsSince, so the
        // request is compared together with its "0".
        const Lines& load = run->trace.lines();
        int requests = 0;
        for (const std::string& line : load) requests += line == "0 games.show leaderboards";
        EXPECT_EQ(requests, c.requests);
        if (c.requests) {
            // After the title build and its menu music, and still on the title.
            EXPECT_EQ(load.back(), "0 games.show leaderboards");
            EXPECT_EQ(s().screens.wincon, kFirstScreen);
        }
        playThroughTheScreens();
        // Counts again over the whole run, with any number in front, so that a second request made
        // while playing would show.
        requests = 0;
        for (const std::string& line : run->trace.lines()) requests += line.find("games.show") != std::string::npos;
        EXPECT_EQ(requests, c.requests);
    }
}

// Three left swipes by three touches while both slots are in flight: the older rule throws over
// the second apple, which stays behind; the reference spends the third touch without a throw.
TEST_F(VersionsTest, TheOlderRuleThrowsASecondAppleWhateverTheSlotHolds) {
    struct Case {
        const char* scene;
        int thrown;
    };
    for (const Case& c :
         {Case{"topuy33", 2}, Case{"topuy29", 2}, Case{"topuy30", 3}, Case{"topuy27", 3}, Case{"topuy26", 3},
          Case{"topuy28", 2}, Case{"topuy25", 2}, Case{"topuy22", 2}, Case{"topuy21", 3}, Case{"topuy18", 3}}) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        startGameNow();
        frames(30);
        s().runner.attva = 3;
        for (int k = 0; k < 3; ++k) {
            swipe(100, 90);
            frames(1);
        }
        // A throw costs one apple: of the 3 held, a scene that throws 2 keeps 1 and a scene that
        // throws 3 keeps none.
        EXPECT_EQ(s().runner.attva, 3 - c.thrown);
        EXPECT_EQ(thrownApples(), c.thrown);
        frames(40);  // past every slot timer: the orphan alone is left
        EXPECT_EQ(thrownApples(), c.thrown - 2);
    }
}

TEST_F(VersionsTest, Topuy26StartsItsTutorialLowerAndJumpsAsHighAsTheGame) {
    struct Case {
        const char* scene;
        double startY;
        double rise;
        bool platformLifts;
    };
    for (const Case& c :
         {Case{"topuy26", 160, 135, false}, Case{"topuy27", 200, 45, true}, Case{"topuy25", 160, 135, false},
          Case{"topuy22", 56, 135, false}, Case{"topuy21", 56, 135, false}, Case{"topuy18", 56, 135, false}}) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        toTutorial();
        Obj heroz = s().runnerz.hero;
        EXPECT_NEAR(heroz.y(), c.startY, 6);  // put there, then one frame of falling
        while (s().runnerz.jcon1 != 1) frames(1);
        const double standing = heroz.y();
        EXPECT_GE(standing, kFloorY);
        // Calls the handler directly and runs no frame before the next check, so no falling blurs
        // the height. y grows downwards, hence the subtraction: a rise of 135 takes her to
        // standing - 135.
        scene().tutorial().onHeroTap();
        EXPECT_EQ(heroz.y(), standing - c.rise);
        EXPECT_EQ(s().stepsz.stepvary1z, 1);

        contact(heroz, s().items.platform[0]);
        EXPECT_EQ(heroz.y() == 200, c.platformLifts);
    }
}

TEST_F(VersionsTest, TheStartScreenIsTheBandAndAPlainAppleOverEverythingElse) {
    for (const char* scene : {"topuy18", "topuy19", "topuy20", "topuy21", "topuy22", "topuy23", "topuy24", "topuy25"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        const Screens& sc = s().screens;
        // The order runs from back to front, so the last entry is the apple, on top, with the band
        // right below it.
        const std::vector<std::uint32_t>& order = run->stage.order();
        ASSERT_TRUE(sc.vfirb && sc.vfirbu);
        EXPECT_EQ(order[order.size() - 2], sc.vfirb.id());
        EXPECT_EQ(order.back(), sc.vfirbu.id());
        for (const auto& [o, source, x, y] :
             {std::tuple{sc.vfirb, "linio.png", 0, 80}, std::tuple{sc.vfirbu, "chocapple.png", 300, 200}}) {
            EXPECT_EQ(o.get()->kind, ObjectKind::image);
            EXPECT_EQ(o.get()->source, source);
            EXPECT_EQ(o.x(), x);
            EXPECT_EQ(o.y(), y);
        }
        EXPECT_FALSE(sc.vfirbu1);
        for (const Obj& letter : sc.titleLetters) EXPECT_FALSE(letter);
        tapAndRun(sc.vfirbu);
        EXPECT_EQ(sc.wincon, kStoryScreen);
        EXPECT_FALSE(sc.vfirb || sc.vfirbu);
    }
}

TEST_F(VersionsTest, Topuy28ZoomsItsTitleInAfterEveryBuild) {
    // The size grows by 0.1 a frame from 0.01 and stops once it has passed 1, so it settles at
    // 1.01 and not at 1.
    const double sizes[] = {0.11, 0.21, 0.31, 0.41, 0.51, 0.61, 0.71, 0.81, 0.91, 1.01, 1.01, 1.01};
    auto expectSize = [this](double size) {
        // A failure here leaves just this lambda, before the empty size would be read; the test
        // itself goes on.
        ASSERT_TRUE(s().screens.f1var);
        EXPECT_NEAR(*s().screens.f1var, size, 1e-9);
        for (const Obj& letter : s().screens.titleLetters) {
            EXPECT_NEAR(letter.xScale(), size, 1e-9);
            EXPECT_NEAR(letter.yScale(), size, 1e-9);
        }
    };
    enter("topuy28");
    expectSize(0.01);
    for (double size : sizes) {
        frames(1);
        expectSize(size);
    }

    // The title of the main menu zooms in anew, whatever size the last one reached.
    playFromTitle();
    s().hud.health = 0;
    frames(1);
    tapAndRun(s().over.mmn);
    // The new title starts at 0.01 again, and the tap has already run one frame, hence 0.11; three
    // more frames give 0.41.
    expectSize(0.11);
    frames(3);
    expectSize(0.41);
    tapAndRun(s().screens.vfirbu);  // steps: the letters go, and the size stays as it was
    frames(2);
    EXPECT_FALSE(s().screens.titleLetters[0]);
    EXPECT_NEAR(*s().screens.f1var, 0.41, 1e-9);

    enter("topuy33");
    EXPECT_FALSE(s().screens.f1var);
    EXPECT_EQ(s().screens.titleLetters[0].xScale(), 1);
}

}  // namespace
}  // namespace bw::test
