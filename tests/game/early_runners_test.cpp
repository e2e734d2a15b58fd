// The runners that play from their first frame: topuy, topuy1, topuy2, exrsv, chagainscene,
// lastrial.
#include <box2d/box2d.h>

#include <string>
#include <utility>
#include <vector>

#include "game/names.h"
#include "game_fixture.h"

namespace bw::test {
namespace {

using Counts = std::vector<std::pair<const char*, int>>;

class EarlyRunnerTest : public GameFixture {
protected:
    // The game as a damage handler leaves it, seen by the next frame.
    void loseTheGame() {
        s().hud.health = 0;
        frames(1);
    }
    void expectCounts(const Counts& counts) {
        for (const auto& [name, n] : counts) EXPECT_EQ(count(name), n) << name;
    }
    bool traced(const std::string& line) const {
        for (const std::string& l : run->trace.lines())
            if (l.substr(l.find(' ') + 1) == line) return true;
        return false;
    }
    void expectHeartRowFromLoad() {
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(s().hud.hearti[k].x(), 375 + 23 * k);
            EXPECT_EQ(s().hud.hearti[k].y(), 10);
            EXPECT_TRUE(s().hud.hearti[k].visible());
        }
        EXPECT_EQ(s().hud.hxp, 490);
    }
};

struct LoadCase {
    const char* scene;
    bool sound;
    const char* icet;
    bool ceiling;
    Counts built;  // what the first game over puts up
};

TEST_F(EarlyRunnerTest, LoadAndGameOverBuildByScene) {
    // clang-format off
    const Counts full = {{"laback", 1}, {"suppo", 1}, {"lsm4", 1}, {"g", 1}, {"r", 1}, {"sa", 1}, {"lastext1", 1},
                         {"topli[10]", 1}, {"butb", 1}, {"mmn", 1}, {"choclas[0]", 0}};
    const std::vector<LoadCase> cases = {
        {"topuy", true, "0", true, full},
        {"topuy1", true, "0", true, full},
        {"topuy2", true, "0", true, full},
        {"exrsv", false, "0", false,
         {{"laback", 1}, {"suppo", 1}, {"lsm4", 1}, {"g", 1}, {"r", 1}, {"butb", 1}, {"sa", 0}, {"scim", 0},
          {"lastext1", 0}, {"groul[1]", 0}, {"topli[1]", 0}, {"mmn", 0}}},
        {"chagainscene", false, "2", false, {{"choclas[0]", 1}, {"choclas[168]", 1}, {"laback", 0}, {"g", 0}, {"butb", 0}}},
        {"lastrial", false, "2", false, {{"laback", 1}, {"lsm1", 1}, {"lsm2", 0}, {"g", 0}, {"butb", 0}, {"choclas[0]", 0}}},
    };
    // clang-format on
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        expectHeartRowFromLoad();
        EXPECT_EQ(s().hud.icet.text(), c.icet);
        EXPECT_EQ(traced("audio.load socf.mp3"), c.sound);
        expectCounts({{"vfirb", 0}, {"heroz", 0}, {"bgo1", 0}, {"fistepz", 0}});

        // The game runs from the first frame, on no screen state.
        frames(1);
        s().runner.hero.setY(20);
        frames(1);
        EXPECT_EQ(s().runner.hero.y() >= 50, c.ceiling) << s().runner.hero.y();

        loseTheGame();
        EXPECT_EQ(s().over.svar, 1);
        EXPECT_FALSE(s().world.bac[0].visible());
        expectCounts(c.built);
        frames(30);  // built once
        expectCounts(c.built);
    }
}

TEST_F(EarlyRunnerTest, ScreensThatEndForGoodLieWhereTheyAreBuilt) {
    enter("chagainscene");
    loseTheGame();
    const GameOver& over = s().over;
    for (int k : {0, 12, 13, 168}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(over.choclas[k].x(), 100 + 29 * k);
        EXPECT_EQ(over.choclas[k].y(), 100 + 26 * (k / 13));
        EXPECT_FALSE(over.choclas[k].hasBody());
    }
    EXPECT_EQ(*over.lit, 169);
    EXPECT_EQ(*over.qrx, 100 + 29 * 169);
    EXPECT_EQ(*over.qry, 100 + 26 * 13);

    enter("lastrial");
    loseTheGame();
    frames(30);
    EXPECT_EQ(s().over.laback.x(), 150);
    EXPECT_EQ(s().over.laback.y(), 150);
    EXPECT_EQ(s().over.lsm[0].x(), 50);
    EXPECT_EQ(s().over.lsm[0].y(), 270);
    EXPECT_EQ(s().over.svar, 1);
}

struct PlayAgainCase {
    const char* scene;
    Counts left;             // what play again leaves of the game-over screen
    int lettersAfterSecond;  // "g" on stage after a second game over
};

TEST_F(EarlyRunnerTest, PlayAgainLeavesItsScenesLeftoversAndSheLandsOnTheFloor) {
    const Counts none = {{"laback", 0}, {"lsm1", 0}, {"butb", 0},     {"lsm2", 0}, {"suppo", 0},
                         {"g", 0},      {"sa", 0},   {"topli[1]", 0}, {"mmn", 0}};
    // clang-format off
    const std::vector<PlayAgainCase> cases = {
        {"topuy",
         {{"laback", 0}, {"lsm1", 0}, {"butb", 0}, {"lsm2", 1}, {"suppo", 1}, {"g", 1}, {"sa", 1}, {"topli[1]", 1},
          {"mmn", 1}},
         2},
        {"topuy1", none, 1},
        {"topuy2", none, 1},
        {"exrsv", {{"laback", 0}, {"lsm1", 0}, {"butb", 0}, {"lsm2", 1}, {"suppo", 1}, {"g", 1}}, 2},
    };
    // clang-format on
    for (const PlayAgainCase& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        frames(60);
        loseTheGame();
        tapAndRun(s().over.butb);
        expectCounts(c.left);
        EXPECT_EQ(s().hud.health, 5);
        EXPECT_EQ(s().over.svar, 0);
        EXPECT_EQ(count("hearti[1]"), 2);  // the new row over the old
        EXPECT_EQ(s().hud.hearti[4].x(), 467);
        EXPECT_TRUE(s().hud.hearti[4].visible());

        // Put back at y 56 she falls through the shelf's band onto the floor.
        frames(60);
        EXPECT_GE(s().runner.hero.y(), 273);
        EXPECT_TRUE(s().runner.hero.visible());

        loseTheGame();
        EXPECT_EQ(count("g"), c.lettersAfterSecond);
        EXPECT_EQ(count("laback"), 1);
    }
}

// What play again leaves costs a step no more than what it holds: each screen's letters meet
// only the shelf built with them, the letters of earlier screens fall asleep where they lie, and
// only the newest of the game-over floors, which all stand in one place, keeps its bodies.
TEST_F(EarlyRunnerTest, TheLeftoversOfManyGameOversCostNoMoreThanTheirOwnContacts) {
    constexpr int kGameOvers = 4;
    for (const char* scene : {"topuy", "exrsv"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        frames(60);
        std::vector<Obj> earlierLetters;
        for (int k = 0; k < kGameOvers; ++k) {
            if (k > 0) {
                tapAndRun(s().over.butb);
                frames(60);
            }
            loseTheGame();
            frames(150);  // the letters land
            if (k + 1 < kGameOvers)
                earlierLetters.insert(earlierLetters.end(), s().over.letters.begin(), s().over.letters.end());
        }
        expectCounts({{"suppo", kGameOvers}, {"g", kGameOvers}});

        std::vector<b2Body*> letterBodies;
        for (const Obj& letter : earlierLetters) letterBodies.push_back(letter.get()->body);
        for (const Obj& letter : s().over.letters) letterBodies.push_back(letter.get()->body);
        for (b2Body* body : letterBodies) {
            int touching = 0;
            for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
                touching += edge->contact->IsTouching();
            EXPECT_EQ(touching, 1);
        }
        for (const Obj& letter : earlierLetters) {
            EXPECT_FALSE(letter.get()->body->IsAwake()) << letter.name();
            EXPECT_NEAR(letter.y(), 46, 0.5) << letter.name();
        }
        for (const Obj& letter : s().over.letters) EXPECT_TRUE(letter.get()->body->IsAwake()) << letter.name();

        int floorBodies = 0;
        for (std::uint32_t id : run->stage.order())
            floorBodies += run->stage.at(id).name.rfind("topli[", 0) == 0 && run->stage.at(id).body;
        EXPECT_EQ(floorBodies, scene == std::string("topuy") ? 10 : 0);
    }
}

TEST_F(EarlyRunnerTest, TheMainMenuButtonWorksOnlyInTopuy2) {
    for (const char* scene : {"topuy", "topuy1"}) {
        SCOPED_TRACE(scene);
        enter(scene);
        loseTheGame();
        tapAndRun(s().over.mmn);  // there, but not working
        EXPECT_EQ(s().hud.health, 0);
        EXPECT_EQ(s().over.svar, 1);
        EXPECT_EQ(run->scenes.current(), scene);
    }

    // topuy2 enters the title scene first, then resets the game, with or without that scene.
    for (bool titleThere : {true, false}) {
        SCOPED_TRACE(titleThere);
        enter("topuy2");
        int entries = 0;
        if (titleThere) {
            struct StandIn : Scene {
                explicit StandIn(int& entries) : Scene("firle") { ++entries; }
                void load() override {}
            };
            SceneManager::registerScene("firle", [&entries] { return std::make_unique<StandIn>(entries); });
        } else {
            SceneManager::unregisterScene("firle");
        }
        for (int round = 0; round < 2; ++round) {
            frames(10);
            loseTheGame();
            const double score = s().hud.score;
            tapAndRun(s().over.mmn);
            EXPECT_EQ(entries, titleThere ? 1 : 0);
            EXPECT_EQ(traced("log no scene named \"firle\""), !titleThere);
            EXPECT_EQ(s().hud.health, 5);
            EXPECT_EQ(s().hud.score, 0) << score;
            EXPECT_EQ(s().over.svar, 0);
            expectCounts({{"mmn", 0}, {"g", 0}, {"laback", 0}});
            EXPECT_EQ(count("hearti[1]"), 2 + round);
        }
        EXPECT_EQ(run->scenes.current(), titleThere ? "firle" : "topuy2");
    }
}

TEST_F(EarlyRunnerTest, TheLoadTimeMonsterCostsTwoHearts) {
    enter("topuy");
    frames(1);
    contact(s().monsters.monster1, s().runner.hero);
    EXPECT_EQ(s().hud.health, 3);
    EXPECT_FALSE(s().monsters.monster1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s().hud.hearti[k].visible(), k < 3) << k;
}

// The load timers fix the game's course from load; game over and play again restart none.
TEST_F(EarlyRunnerTest, TheLoadTimelineRunsOnThroughPlayAgain) {
    enter("topuy1");
    untilMs(5000);
    loseTheGame();
    tapAndRun(s().over.butb);
    struct Due {
        double ms;
        std::function<bool()> there;
    };
    const std::vector<Due> timeline = {
        {7000, [this] { return bool(s().items.wea[0]); }},
        {9000, [this] { return bool(s().items.wea[1]); }},
        {12000, [this] { return s().monsters.monster && s().monsters.monstergn; }},
    };
    for (const Due& due : timeline) {
        SCOPED_TRACE(due.ms);
        untilMs(due.ms - 40);
        EXPECT_FALSE(due.there());
        untilMs(due.ms);
        EXPECT_TRUE(due.there());
    }
    EXPECT_NEAR(s().monsters.monster.x(), 600 - 2, 0.001);  // made in this frame, then moved once
    EXPECT_FALSE(s().monsters.monster1);                    // gone at 7000 ms
}

// A tutorial scene writing the game's own names enters the runner: the load sets them back.
TEST_F(EarlyRunnerTest, TheLoadSetsTheGamesStateOverWhatAnEarlierSceneWrote) {
    struct Writer : Scene {
        Writer() : Scene("writer") {}
        void load() override {
            Runner& r = g().runner;
            r.mava = 3;
            r.attva = 4;
            r.jcon1 = 1;
            r.realcon = 1;
            r.lefx = 20;
            scenes().enter("topuy");
        }
    };
    SceneManager::registerScene("writer", [] { return std::make_unique<Writer>(); });
    enter("writer");
    const Runner& r = s().runner;
    EXPECT_EQ(r.mava, 1);
    EXPECT_EQ(r.attva, 0);
    EXPECT_EQ(r.jcon1, 0);
    EXPECT_EQ(r.realcon, 0);
    EXPECT_FALSE(r.lefx);
    EXPECT_EQ(s().hud.weapt.text(), "0");
    EXPECT_EQ(run->scenes.current(), "topuy");
}

// chagainscene creates at game over as in play; lastrial creates nothing more.
TEST_F(EarlyRunnerTest, CreationAtGameOver) {
    for (const char* scene : {"chagainscene", "lastrial"}) {
        SCOPED_TRACE(scene);
        const bool creates = std::string(scene) == "chagainscene";
        enter(scene);
        frames(60);
        Topuy33& game = this->scene();

        // A green attack's hit from 1 to 0: its "ouch!!" only where creation needs no health.
        s().hud.health = 1;
        game.spawnGreenMonster();
        game.spawnGreenAttack();
        contact(s().monsters.mgattack, s().runner.hero);
        EXPECT_EQ(s().hud.health, 0);
        EXPECT_EQ(bool(s().monsters.outext), creates);
        frames(1);
        EXPECT_EQ(bool(s().monsters.outext), creates);
        EXPECT_FALSE(s().monsters.outext.visible());  // hidden with the game, where made

        game.spawnPurpleMonster();
        EXPECT_EQ(bool(s().monsters.monster), creates);

        s().runner.attva = 1;
        swipe(100, 80);
        frames(1);
        EXPECT_EQ(bool(s().runner.herattack[0]), creates);
        EXPECT_EQ(s().runner.attva, creates ? 0 : 1);

        // The load's ice creams still stand: taking one counts in both, its "+1" only where created.
        contact(s().items.ice[1], s().runner.hero);
        EXPECT_EQ(s().hud.score, 13);
        EXPECT_EQ(s().hud.icenos, 3);
        EXPECT_EQ(bool(s().items.jusic), creates);
    }
}

}  // namespace
}  // namespace bw::test
