/*
 * Drives the topuy33 scene's monsters by hand and checks what they do to health, score and the
 * objects on stage. SetUp enters the scene, so load timers count from there. Most tests then call
 * setGameState, because the spawners and several contact handlers do nothing outside the game
 * state, and use populate when many contact partners must stand at once. The state's handles test
 * false once their object is gone, which is how removal is checked. Timed tests advance the clock;
 * the others call one step or handler directly, so nothing else moves in between.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/names.h"
#include "game_fixture.h"

namespace bw::test {
namespace {

class MonstersTest : public GameFixture {
protected:
    void SetUp() override { enter("topuy33"); }

    Obj& hero() { return s().runner.hero; }
    Monsters& m() { return s().monsters; }

    // A thrown apple in a slot, with that slot's hit handler.
    void throwInto(int slot, double x) {
        // Slots count from 0 but names from 1, so slot 0 holds "herattack1".
        Obj apple = stage().newImage(numberedName("herattack", slot + 1), "chocapple.png", x, 200);
        apple.addBody({.type = BodyType::dynamicBody});
        // The listener outlives this call, so it holds the scene's pointer by value; a reference
        // to the local would dangle.
        Topuy33* sc = &scene();
        // The slots are not interchangeable: a monster hit scores through the first slot's handler
        // and scores nothing through the second's.
        if (slot == 0)
            apple.setCollisionListener([sc](const CollisionEvent& e) { sc->onFirstThrownAppleHit(e); });
        else
            apple.setCollisionListener([sc](const CollisionEvent& e) { sc->onSecondThrownAppleHit(e); });
        s().runner.herattack[slot] = apple;
    }

    // Every kind of object of the contact table at once: both monsters, both attacks, both slots
    // and a falling apple (monster1 stands from the load).
    void populate() {
        // The monsters come before the attacks, as the purple attack is not made without its
        // monster. Call this only in the game state with health above 0, or the spawners make
        // nothing.
        scene().spawnPurpleMonster();
        scene().spawnGreenMonster();
        scene().spawnPurpleAttack();
        scene().spawnGreenAttack();
        throwInto(0, 300);
        throwInto(1, 320);
        s().items.wea[0] = stage().newImage("wea1", "chocapple.png", 350, 100);
    }

    // Points at the state's own handles instead of copying them, so a look after the contact reads
    // what each slot holds by then. Names missing from this map make the contact table's lookup
    // throw.
    std::map<std::string, Obj*> handles() {
        return {{"monster1", &m().monster1},
                {"monster", &m().monster},
                {"monstergn", &m().monstergn},
                {"mattack", &m().mattack},
                {"mgattack", &m().mgattack},
                {"herattack1", &s().runner.herattack[0]},
                {"herattack2", &s().runner.herattack[1]},
                {"wea1", &s().items.wea[0]}};
    }
};

// One row of the contact table. Handles not listed in vanished must still stand afterwards, and
// ouch tells whether the hit text exists at the end.
struct ContactCase {
    const char* a;
    const char* b;  // "hero" or a handle name
    double healthBefore;
    double health, score;
    std::vector<std::string> vanished;
    bool ouch;
};

// Rows that look alike differ on purpose. At health 1 the purple attack still shows its text while
// the green one shows none, and a monster's 2 damage goes to -1 without stopping at 0. The first
// slot's apple scores 7 on the purple monster, which survives it, and 5 on the green one, which
// goes at once.
TEST_F(MonstersTest, ContactOutcomesInEitherOrder) {
    const std::vector<ContactCase> cases = {
        {"hero", "monster1", 5, 5, 0, {"monster1"}, false},
        {"hero", "monster", 5, 3, 0, {"monster"}, false},
        {"hero", "monstergn", 5, 3, 0, {"monstergn"}, false},
        {"hero", "mattack", 5, 4, 0, {"mattack"}, true},
        {"hero", "mgattack", 5, 4, 0, {"mgattack"}, true},
        {"hero", "mattack", 1, 0, 0, {"mattack"}, true},
        {"hero", "mgattack", 1, 0, 0, {"mgattack"}, false},
        {"hero", "monster", 1, -1, 0, {"monster"}, false},
        {"monster", "monstergn", 5, 5, 0, {"monstergn"}, false},
        {"mattack", "monster", 5, 5, 0, {"mattack"}, false},
        {"mattack", "monstergn", 5, 5, 0, {"mattack"}, false},
        {"mgattack", "monster", 5, 5, 0, {"mgattack"}, false},
        {"mgattack", "monstergn", 5, 5, 0, {"mgattack"}, false},
        {"mattack", "wea1", 5, 5, 0, {"wea1"}, false},
        {"mgattack", "wea1", 5, 5, 0, {"wea1"}, false},
        {"herattack1", "monster", 5, 5, 7, {"herattack1"}, false},
        {"herattack1", "monstergn", 5, 5, 5, {"herattack1", "monstergn"}, false},
        {"herattack2", "monster", 5, 5, 0, {"herattack2"}, false},
        {"herattack2", "monstergn", 5, 5, 0, {"herattack2", "monstergn"}, false},
        {"herattack1", "wea1", 5, 5, 0, {"herattack1", "wea1"}, false},
        {"herattack2", "wea1", 5, 5, 0, {"herattack2", "wea1"}, false},
        {"herattack1", "mattack", 5, 5, 0, {}, false},
        {"herattack2", "mgattack", 5, 5, 0, {}, false},
    };
    for (const ContactCase& c : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.a) + " / " + c.b + (swapped ? " (swapped)" : "") + " at health " +
                         std::to_string(c.healthBefore));
            // A fresh scene for each row and order, so damage, score and removed objects don't
            // carry over.
            enter("topuy33");
            setGameState();
            populate();
            s().hud.health = c.healthBefore;
            auto objects = handles();
            auto pick = [&](const std::string& n) { return n == "hero" ? hero() : *objects.at(n); };
            // Both are copies of the handles, so the swap below changes only the order of the
            // event and leaves the state's slots as they are.
            Obj a = pick(c.a), b = pick(c.b);
            ASSERT_TRUE(a && b);
            if (swapped) std::swap(a, b);
            contact(a, b);
            // The end of the contact is sent even where the beginning removed an object; it must
            // add no second damage or score.
            contact(a, b, Phase::ended);

            EXPECT_EQ(s().hud.health, c.health);
            EXPECT_EQ(s().hud.score, c.score);
            EXPECT_EQ(s().hud.scorev.text(), std::to_string(static_cast<int>(c.score)));
            for (auto& [name, handle] : objects) {
                // Checks both ways: a listed object that stays fails, and so does an unlisted one
                // that goes.
                const bool gone = std::find(c.vanished.begin(), c.vanished.end(), name) != c.vanished.end();
                EXPECT_EQ(static_cast<bool>(*handle), !gone) << name;
            }
            EXPECT_EQ(static_cast<bool>(m().outext), c.ouch);
        }
    }
}

TEST_F(MonstersTest, PurpleMonsterTakesTwoHitsAndEachContactActsOnce) {
    setGameState();
    populate();
    // The event is built by hand so that the very same contact can be delivered twice. The first
    // delivery scores 7 and takes mhealth from 2 to 1; a second one that counted would give 14 and
    // remove the monster.
    const CollisionEvent hit{Phase::began, s().runner.herattack[0], m().monster};
    scene().onFirstThrownAppleHit(hit);
    scene().onFirstThrownAppleHit(hit);  // a further event of the same contact
    EXPECT_EQ(s().hud.score, 7);
    EXPECT_EQ(m().mhealth, 1);
    EXPECT_TRUE(m().monster);

    // The first apple went with its hit, so the slot needs a new one for the second, which brings
    // 7 + 7 = 14 and ends the monster.
    throwInto(0, 300);
    contact(s().runner.herattack[0], m().monster);
    EXPECT_EQ(s().hud.score, 14);
    EXPECT_FALSE(m().monster);

    // The green monster goes on the first delivery and costs 2, so health is 5 - 2 = 3; counting
    // the repeat would leave 1.
    const CollisionEvent touch{Phase::began, m().monstergn, hero()};
    scene().onGreenMonsterCollision(touch);
    scene().onGreenMonsterCollision(touch);
    EXPECT_EQ(s().hud.health, 3);
}

TEST_F(MonstersTest, HandlersActOnlyInTheGameState) {
    setGameState();
    populate();
    // The state changes only after populate, since the spawners would refuse to work on the first
    // screen.
    s().screens.wincon = kFirstScreen;
    contact(hero(), m().monster);
    contact(hero(), m().mattack);
    EXPECT_EQ(s().hud.health, 5);
    EXPECT_TRUE(m().monster && m().mattack);
    contact(s().runner.herattack[0], m().monster);  // thrown apples hit in any state
    EXPECT_EQ(s().hud.score, 7);
    contact(hero(), m().monster1);  // so does the load-time monster's handler
    EXPECT_FALSE(m().monster1);
}

TEST_F(MonstersTest, InsideTheShopOnlyHealthIsSpared) {
    setGameState();
    populate();
    // With exco at 1 the contacts still run in full, removing the attack and the monster and
    // showing the text; only the health loss and the hiding of hearts are left out.
    s().shop.exco = 1;
    contact(hero(), m().mattack);
    contact(hero(), m().monster);
    EXPECT_EQ(s().hud.health, 5);
    EXPECT_FALSE(m().mattack);
    EXPECT_FALSE(m().monster);
    EXPECT_TRUE(m().outext);
    for (const Obj& heart : s().hud.hearti) EXPECT_TRUE(heart.visible());
}

TEST_F(MonstersTest, HeartsFollowDamage) {
    struct Row {
        double health;
        double amount;
        int heartsLeft;
    };
    // Heart k shows while k is at most the health left: 5 - 1 = 4 hides only the fifth. The last
    // row goes below zero, to -1, and must simply hide them all.
    for (const Row& r : std::vector<Row>{{5, 1, 4}, {4, 1, 3}, {3, 1, 2}, {2, 1, 1}, {1, 1, 0}, {1, 2, 0}}) {
        SCOPED_TRACE("health " + std::to_string(r.health - r.amount));
        clearHeartRow();
        setGameState();
        s().hud.health = r.health;
        takeDamage(r.amount);
        EXPECT_EQ(s().hud.health, r.health - r.amount);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(s().hud.hearti[k - 1].visible(), k <= r.heartsLeft) << k;
    }
}

TEST_F(MonstersTest, OuchTextLooksAndIsRemovedByTheFirstHitsTimer) {
    setGameState();
    scene().spawnPurpleMonster();
    scene().spawnPurpleAttack();
    contact(hero(), m().mattack);
    ASSERT_TRUE(m().outext);
    const DisplayObject& text = *m().outext.get();
    EXPECT_EQ(text.source, "ouch!!");
    EXPECT_EQ(text.fontSize, 52);
    EXPECT_DOUBLE_EQ(text.fill.r, 0.3);
    EXPECT_DOUBLE_EQ(text.fill.g, 0.5);
    EXPECT_DOUBLE_EQ(text.fill.b, 0.7);
    EXPECT_EQ(text.x, 240);
    EXPECT_EQ(text.y, 150);

    // The first hit came at 0 ms, the second comes at 500 ms (frame 15); 1300 ms is frame 39.
    untilMs(500);
    // The first attack vanished when it hit, so a second hit needs a new one.
    scene().spawnPurpleAttack();
    contact(hero(), m().mattack);
    // Keeps its own handle to the second text, so the end of the test proves that this object is
    // removed, not just that outext is empty. A timer counted from its own hit would let it stand
    // until 500 + 1300 = 1800 ms.
    const Obj second = m().outext;
    EXPECT_EQ(s().hud.health, 3);
    untilMs(1250);
    EXPECT_TRUE(second);
    untilMs(1300);
    EXPECT_FALSE(second);
    EXPECT_FALSE(m().outext);
}

TEST_F(MonstersTest, GreenAttackAtLastHeartRemovesTheOldTextAndMakesNone) {
    setGameState();
    populate();
    contact(hero(), m().mattack);
    ASSERT_TRUE(m().outext);
    s().hud.health = 1;
    // The same attack at higher health would put up a new text; at the last heart the old one goes
    // and outext stays empty, while ouvc still reads 1.
    contact(hero(), m().mgattack);
    EXPECT_EQ(s().hud.health, 0);
    EXPECT_FALSE(m().outext);
    EXPECT_EQ(m().ouvc, 1);
}

TEST_F(MonstersTest, PurpleHopsOnceAndTheFlagClearsOnlyOnceAMonsterHasPassed) {
    setGameState();
    scene().spawnPurpleMonster();
    Obj purple = m().monster;
    const double y = purple.y();

    // The reach begins at exactly 220, so 221 does nothing. A hop lowers y by 65, as y grows
    // downward, and sets monsva, which blocks further hops until a monster is left of 158.
    purple.setX(221);
    monsterHops();
    EXPECT_EQ(purple.y(), y);
    purple.setX(220);
    monsterHops();
    EXPECT_EQ(purple.y(), y - 65);
    EXPECT_EQ(m().monsva, 1);
    purple.setX(200);
    monsterHops();
    EXPECT_EQ(purple.y(), y - 65);  // once only
    purple.setX(158);
    monsterHops();
    EXPECT_EQ(m().monsva, 1);
    purple.setX(157);
    monsterHops();
    EXPECT_EQ(m().monsva, 0);

    // One that hops and then touches her leaves the flag set: the next one walks past without a hop.
    purple.setX(220);
    monsterHops();
    // The touch removes the monster before it can get to 157, so nothing clears the flag.
    contact(hero(), m().monster);
    EXPECT_EQ(m().monsva, 1);
    scene().spawnPurpleMonster();
    m().monster.setX(220);
    const double y2 = m().monster.y();
    monsterHops();
    EXPECT_EQ(m().monster.y(), y2);
    m().monster.setX(157);
    monsterHops();
    EXPECT_EQ(m().monsva, 0);
    // Putting the same monster back in reach shows that the flag alone held the hop back.
    m().monster.setX(220);
    monsterHops();
    EXPECT_EQ(m().monster.y(), y2 - 65);
}

TEST_F(MonstersTest, GreenRisesFiftyTwoFromTheSameReach) {
    setGameState();
    scene().spawnGreenMonster();
    const double y = m().monstergn.y();
    m().monstergn.setX(220);
    monsterHops();
    EXPECT_EQ(m().monstergn.y(), y - 52);
    // Green keeps its own flag, so its hop leaves the purple monster's untouched.
    EXPECT_EQ(m().mongva, 1);
    EXPECT_EQ(m().monsva, 0);
}

TEST_F(MonstersTest, GameFramesMoveMonstersAndAttacksByScrollSpeed) {
    struct Row {
        double mava, monster, purpleAttack, greenAttack;
    };
    // Speeds are mava plus a fixed part: 1 for monsters, 7 for the purple attack and 5 for the
    // green. With mava 3 that gives 4, 10 and 8 per frame.
    for (const Row& r : std::vector<Row>{{1, 2, 8, 6}, {3, 4, 10, 8}}) {
        SCOPED_TRACE("mava " + std::to_string(r.mava));
        enter("topuy33");
        setGameState();
        populate();
        s().runner.mava = r.mava;
        m().monster1.setX(800);  // it would stand in the purple monster's spawn place
        const double x1 = m().monster1.x(), xp = m().monster.x(), xg = m().monstergn.x();
        const double xa = m().mattack.x(), xga = m().mgattack.x();
        frames(1);
        EXPECT_NEAR(x1 - m().monster1.x(), r.monster, 1e-3);
        EXPECT_NEAR(xp - m().monster.x(), r.monster, 1e-3);
        EXPECT_NEAR(xg - m().monstergn.x(), r.monster, 1e-3);
        EXPECT_NEAR(xa - m().mattack.x(), r.purpleAttack, 1e-3);
        EXPECT_NEAR(xga - m().mgattack.x(), r.greenAttack, 1e-3);
    }
}

TEST_F(MonstersTest, PurpleMonsterGoesMoreThanTwoHundredPastHer) {
    setGameState();
    scene().spawnPurpleMonster();
    // The limit is strict: exactly 200 behind her still stays, and half a unit more removes it.
    m().monster.setX(hero().x() - 200);
    removePassedMonster();
    EXPECT_TRUE(m().monster);
    m().monster.setX(hero().x() - 200.5);
    removePassedMonster();
    EXPECT_FALSE(m().monster);
}

TEST_F(MonstersTest, SpawnersActOnlyInAGameWithHealth) {
    struct Row {
        double wincon, health;
    };
    // The rows can share one scene because none of them may create anything.
    for (const Row& r : std::vector<Row>{
             {kFirstScreen, 5}, {kStoryScreen, 5}, {kTutorialScreen, 5}, {kGameScreen, 0}, {kGameScreen, -1}}) {
        SCOPED_TRACE("wincon " + std::to_string(r.wincon) + " health " + std::to_string(r.health));
        s().screens.wincon = r.wincon;
        s().hud.health = r.health;
        scene().spawnPurpleMonster();
        scene().spawnGreenMonster();
        scene().spawnShop();
        EXPECT_FALSE(m().monster || m().monstergn || s().shop.shop);
    }
    setGameState();
    scene().spawnPurpleAttack();  // no monster to fire it
    EXPECT_FALSE(m().mattack);
    scene().spawnPurpleMonster();
    // The monster now stands, so zero health is the only reason left for the attack to be refused.
    s().hud.health = 0;
    scene().spawnPurpleAttack();
    EXPECT_FALSE(m().mattack);
}

TEST_F(MonstersTest, ScheduleCountsFromTheLoad) {
    // The game starts 13 s after the load. A schedule counted from the game start would bring the
    // monsters at 13 + 24 = 37 s, not at 24 s.
    untilMs(13000);
    setGameState();
    s().shop.exco = 1;  // keeps her alive through the attacks without touching the schedule
    untilMs(23950);     // the frame before the 24 s tick
    EXPECT_FALSE(m().monster || m().monstergn);
    untilMs(24000);
    ASSERT_TRUE(m().monster && m().monstergn);
    EXPECT_EQ(m().mhealth, 2);
    EXPECT_EQ(m().mghealth, 1);
    EXPECT_EQ(m().monster.sequence(), "att");
    untilMs(27000);
    EXPECT_TRUE(m().mattack);
    EXPECT_FALSE(m().monster1);  // gone since 7 s
}

TEST_F(MonstersTest, FirstMonsterIsPlacedAtLoadAndGoesAfterSevenSeconds) {
    // No game state is set here: this monster and its removal timer belong to the load and run
    // without a game.
    ASSERT_TRUE(m().monster1);
    EXPECT_EQ(m().monster1.x(), 600);
    EXPECT_EQ(m().monster1.sequence(), "att");
    EXPECT_TRUE(m().monster1.hasBody());
    untilMs(6950);  // the frame before the 7 s one
    EXPECT_TRUE(m().monster1);
    untilMs(7000);
    EXPECT_FALSE(m().monster1);
}

}  // namespace
}  // namespace bw::test
