// The heroines' bodies: the tutorial's kept apart from the game's where a version says so, and
// no sideways speed kept after a push.
#include "game_fixture.h"

namespace bw::test {
namespace {

using HeroineBodiesTest = GameFixture;

// A game leaves its lollipops and platforms wherever it ended; the next tutorial drops her from
// above onto the one put under her. Kept apart, she passes it and can jump again; the reference
// meets the platform and its rule puts her back at y 200, above it, again and again.
TEST_F(HeroineBodiesTest, AfterAGameABodyLeftUnderTheTutorialHeroineStrandsHerOnlyWhereTheyMeet) {
    struct Case {
        const char* scene;
        bool platform;  // else a lollipop
        bool reachesFloor;
    };
    const Case cases[] = {
        {"topuy22", false, true}, {"topuy23", false, true}, {"topuy24", false, true},
        {"topuy25", false, true}, {"topuy18", true, true},  {"topuy19", true, true},
        {"topuy20", true, true},  {"topuy21", true, true},  {"topuy33", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        skipToEndMenu();
        pressBetweenFrames(s().stepsz.pgimz);
        frames(30);
        s().hud.health = 0;
        frames(1);
        pressBetweenFrames(s().over.mmn);
        frames(1);
        toStory();
        Obj& body = c.platform ? s().items.platform[0] : s().items.lolli[0];
        body.setX(155);
        body.setY(200);
        pressBetweenFrames(s().screens.contre);
        frames(90);
        Runner& rz = s().runnerz;
        if (!c.reachesFloor) {
            EXPECT_LT(rz.hero.y(), 200);
            EXPECT_EQ(rz.jcon1, 0);
            continue;
        }
        untilJumpArmed(rz);
        EXPECT_GE(rz.hero.y(), kFloorY);
        const double standing = rz.hero.y();
        pressBetweenFrames(rz.hero);
        EXPECT_EQ(rz.hero.y(), standing - 135);
    }
}

// However long a heroine waits out of play, parked or held, she keeps no speed: the game heroine
// put in at play falls from rest, upright, and the tutorial heroine parked through the game and
// put back at the next tutorial does too. A heroine falling all tutorial long would come in at
// the top fall speed, and a step body in her column would throw her up and tilt her.
TEST_F(HeroineBodiesTest, AHeroinePutBackAfterWaitingOutOfPlayFallsFromRest) {
    struct Case {
        const char* scene;
        bool afterAGame;  // the tutorial parks the game heroine only after a game
        double startY;    // where play puts the game heroine
    };
    const Case cases[] = {
        {"topuy10", true, 56},  {"topuy11", true, 56},   {"topuy12", true, 56},   {"topuy13", true, 56},
        {"topuy14", true, 56},  {"topuy15", true, 56},   {"topuy16", false, 56},  {"topuy17", false, 56},
        {"topuy16", true, 56},  {"topuy18", false, 56},  {"topuy19", false, 56},  {"topuy20", false, 56},
        {"topuy21", false, 56}, {"topuy25", false, 156}, {"topuy33", false, 156}, {"topuy33", true, 156},
    };
    constexpr double kOneStep = 6.5;  // points a second: what one step of gravity gives from rest
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.afterAGame ? " after a game" : ""));
        enter(c.scene);
        Runner& r = s().runner;
        if (c.afterAGame) {
            skipToEndMenu();
            pressBetweenFrames(t().pgimz);
            frames(120);
            for (int k = 0; k < 60; ++k) {
                frames(1);
                EXPECT_EQ(rz().hero.y(), 600);  // parked through the game
                EXPECT_EQ(rz().hero.vy(), 0);
            }
            s().hud.health = 0;
            frames(1);
            pressBetweenFrames(s().over.mmn);
            frames(300);  // the title and the story, with no game frame holding her
            EXPECT_EQ(rz().hero.y(), 600);
        }
        toStory();
        pressBetweenFrames(s().screens.contre);
        frames(1);
        EXPECT_LE(std::abs(rz().hero.vy()), kOneStep);
        frames(900);  // a long tutorial
        openEndMenu();
        pressBetweenFrames(t().pgimz);
        for (int k = 1; k <= 60; ++k) {
            frames(1);
            SCOPED_TRACE(k);
            EXPECT_LE(r.hero.vy(), kOneStep * k);  // no faster than a fall from rest
            EXPECT_GE(r.hero.y(), c.startY);
            EXPECT_NEAR(r.hero.rotation(), 0, 0.01);
        }
        EXPECT_GE(r.hero.y(), kFloorY);
    }
}

// topuy21 pins neither heroine: a push moves her once and she stays where it left her.
TEST_F(HeroineBodiesTest, APushedHeroineKeepsHerNewPlace) {
    enter("topuy21");
    frames(30);  // both standing on their floors
    for (Obj* heroine : {&s().runner.hero, &s().runnerz.hero}) {
        SCOPED_TRACE(heroine->name());
        heroine->setVelocity(60, 0);
        frames(1);
        const double x = heroine->x();
        EXPECT_GT(x, 155);
        frames(60);
        EXPECT_NEAR(heroine->x(), x, 0.05);  // the floor's contact may nudge her, but not carry her on
        EXPECT_EQ(heroine->vx(), 0);
    }
}

}  // namespace
}  // namespace bw::test
