// The reworked-heart versions topuy18 to topuy21 and the heart verbs they share.
#include <functional>
#include <string>
#include <vector>

#include "game/names.h"
#include "game_fixture.h"
#include "platform/trace.h"

namespace bw::test {
namespace {

class ReworkedHeartsTest : public GameFixture {
protected:
    // Every heart image on the stage in drawing order, by x, a "-" marking a hidden one.
    std::string heartImages() {
        std::string out;
        for (std::uint32_t id : run->stage.order()) {
            const DisplayObject& o = run->stage.at(id);
            if (o.name.rfind("hearti[", 0) != 0) continue;
            if (!out.empty()) out += ' ';
            out += formatNumber(o.x) + (o.visible ? "" : "-");
        }
        return out;
    }
    // A purple monster made and run into: 2 health, as in play.
    void hurt() {
        scene().spawnPurpleMonster();
        contact(s().monsters.monster, s().runner.hero);
    }
    void hurtUntilGameOver() {
        while (s().hud.health >= 1) hurt();
        frames(1);
    }
};

const std::string kLoadRow = "375 875 1375 1875 2375";
const std::string kRow = "375 398 421 444 467";
const std::string kHiddenRow = "375- 398- 421- 444- 467-";

// Load, apple, continue, play, damage, game over, play again, game over, main menu, apple,
// continue and play: the heart images, hxp and the heroines' heights after each.
TEST_F(ReworkedHeartsTest, EachVersionKeepsItsHeartsAndHeroinesOnTheRoadAndRoundAgain) {
    struct Version {
        const char* scene;
        bool loadRow;
        bool heroBelowInTutorial;
    };
    const Version versions[] = {
        {"topuy18", true, true}, {"topuy19", true, true}, {"topuy20", false, true}, {"topuy21", false, false}};
    for (const Version& v : versions) {
        SCOPED_TRACE(v.scene);
        enter(v.scene);
        Obj& hero = s().runner.hero;
        Obj& heroz = s().runnerz.hero;
        const Hud& hud = s().hud;
        auto expectHearts = [&](const std::string& withLoadRow, const std::string& without, double hxp) {
            EXPECT_EQ(heartImages(), v.loadRow ? withLoadRow : without);
            EXPECT_EQ(hud.hxp, hxp);
        };
        auto continueToTutorial = [&] {
            pressBetweenFrames(s().screens.vfirbu);
            frames(1);
            const double heroY = hero.y();
            pressBetweenFrames(s().screens.contre);
            EXPECT_EQ(hero.y(), v.heroBelowInTutorial ? kBelowFieldY : heroY);
            EXPECT_EQ(heroz.y(), 56);
            frames(1);
            if (!v.heroBelowInTutorial) {
                EXPECT_NEAR(hero.y(), 0, 5);  // held at 0, then one step of her fall
            }
        };
        auto play = [&] {
            scene().tutorial().showMenu();
            frames(1);
            pressBetweenFrames(s().stepsz.pgimz);
            EXPECT_EQ(hero.y(), 56);
            frames(1);
            EXPECT_NEAR(heroz.y(), kBelowFieldY, 40);
            EXPECT_FALSE(heroz.visible());
        };

        expectHearts(kLoadRow, "", v.loadRow ? 2875 : 375);
        EXPECT_EQ(hero.y(), 156);
        EXPECT_EQ(heroz.y(), 156);

        continueToTutorial();
        expectHearts("375- 875- 1375- 1875- 2375-", "", v.loadRow ? 2875 : 375);

        play();
        expectHearts(kLoadRow + " " + kRow, kRow, 490);
        hurt();
        expectHearts(kLoadRow + " 375 398 421 444- 467-", "375 398 421 444- 467-", 490);
        hurtUntilGameOver();
        expectHearts(kLoadRow + " " + kHiddenRow, kHiddenRow, 490);

        pressBetweenFrames(s().over.butb);
        EXPECT_EQ(hero.y(), 56);
        frames(1);
        expectHearts(kLoadRow + " " + kRow, kRow, 375);  // the same five shown again
        hurtUntilGameOver();
        pressBetweenFrames(s().over.mmn);
        EXPECT_EQ(hero.y(), 56);
        frames(1);
        expectHearts(kLoadRow + " " + kHiddenRow, kHiddenRow, 375);

        continueToTutorial();
        expectHearts(kLoadRow + " " + kHiddenRow, "", 375);
        frames(300);  // the game heroine falls or is held all the while, gaining speed
        play();
        // 18 and 19 showed the row before laying the new one over it: five shown strays.
        expectHearts(kLoadRow + " " + kRow + " " + kRow, kRow, 490);
        frames(60);  // put at y 56 with that speed, she still lands on the floor
        EXPECT_GE(hero.y(), kFloorY);
        EXPECT_LT(hero.y(), 300);

        for (const std::string& line : effectsSince(0)) EXPECT_NE(line.find("socf.mp3"), std::string::npos) << line;
    }
}

TEST_F(ReworkedHeartsTest, TheGameOverLettersSoundOnceEachAndNothingElsePlays) {
    for (const char* scene : {"topuy18", "topuy19", "topuy20", "topuy21"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        skipToEndMenu();
        pressBetweenFrames(s().stepsz.pgimz);
        frames(1);
        for (Obj& ice : s().items.ice) ice.remove();  // they would catch a letter
        hurtUntilGameOver();
        frames(200);
        EXPECT_EQ(s().over.lwas, 8);
        std::vector<std::string> expected(9, "audio.play socf.mp3");
        expected[0] = "audio.load socf.mp3";
        std::vector<std::string> lines;
        for (const std::string& line : effectsSince(0)) lines.push_back(line.substr(0, line.find(" socf.mp3") + 9));
        EXPECT_EQ(lines, expected);
    }
}

// In any state, and before any game: 18 and 19 lose 2 and hide load hearts 4 and 5.
TEST_F(ReworkedHeartsTest, TheLoadTimeMonsterHurtsOnlyWhereTheRowStandsFromLoad) {
    struct Case {
        const char* scene;
        double health;
        std::string hearts;
    };
    const Case cases[] = {
        {"topuy18", 3, "375 875 1375 1875- 2375-"},
        {"topuy19", 3, "375 875 1375 1875- 2375-"},
        {"topuy20", 5, ""},
        {"topuy21", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        contact(s().monsters.monster1, s().runner.hero);
        EXPECT_EQ(s().hud.health, c.health);
        EXPECT_EQ(heartImages(), c.hearts);
        EXPECT_FALSE(s().monsters.monster1);
    }
}

// Only 19 to 21 hide the hearts above health in every game frame; 18 leaves it to damage.
TEST_F(ReworkedHeartsTest, GameFramesHideHeartsAboveHealthExceptIn18) {
    for (const char* scene : {"topuy18", "topuy19", "topuy20", "topuy21"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        skipToEndMenu();
        pressBetweenFrames(s().stepsz.pgimz);
        s().hud.health = 3;
        frames(1);
        const bool hides = std::string(scene) != "topuy18";
        EXPECT_EQ(s().hud.hearti[3].visible(), !hides);
        EXPECT_EQ(s().hud.hearti[4].visible(), !hides);
        EXPECT_TRUE(s().hud.hearti[2].visible());
    }
}

TEST_F(ReworkedHeartsTest, HeartVerbsLayFillShowAndHideTheRow) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string hearts;
        double hxp;
    };
    const Case cases[] = {
        {"a new row over a held one leaves the old images as they were",
         [] {
             buildHeartRow();
             g().hud.hearti[1].setVisible(false);
             layHeartRow(kHeartStep);
         },
         "375 398- 421 444 467 " + kRow, 490},
        {"a row laid 500 apart", [] { layHeartRow(500); }, kLoadRow, 2875},
        {"the fill makes only the missing hearts, from 375 on",
         [] {
             layHeartRow(500);
             for (int k = 2; k < 5; ++k) g().hud.hearti[k].remove();
             buildHeartRow();
         },
         "375 875 375 398 421", 444},
        {"show and hide over empty handles",
         [] {
             setHeartRowVisible(true);
             setHeartRowVisible(false);
         },
         "", 375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("topuy20");
        c.act();
        EXPECT_EQ(heartImages(), c.hearts);
        EXPECT_EQ(s().hud.hxp, c.hxp);
    }
}

}  // namespace
}  // namespace bw::test
