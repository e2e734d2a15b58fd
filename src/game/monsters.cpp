/*
 * Brings the monsters on, moves them and their attacks towards the heroine, and settles what
 * happens when things touch. A spawner fills a slot in g().monsters, sets the hit points and
 * starts the timers that fire three attacks and take the monster away. The frame duties then move
 * the slots' objects at the scroll speed plus a speed of their own. Contact handlers drop the
 * events that the rules exclude, then call shared functions that change health, score and hit
 * points.
 */
#include "game/monsters.h"

#include "game/globals.h"
#include "game/names.h"
#include "game/topuy33.h"

namespace bw {
namespace {

constexpr double kHopReach = 65;  // a monster this close in front of the heroine hops
constexpr double kPurpleRise = 65;
constexpr double kGreenRise = 52;

// Hops once when it comes near; the flag clears only once a monster of its colour has passed her.
void hop(Obj& monster, double& flag, double rise) {
    if (!monster) return;
    const double heroX = g().runner.hero.x();
    // With her at x 155, a monster hops at 220 or nearer, rising 65 if purple or 52 if green. The
    // flag lives in Monsters, so it is remembered between frames.
    if (monster.x() > heroX && monster.x() - heroX <= kHopReach && flag == 0) {
        monster.setY(monster.y() - rise);
        monster.play();  // "jump" is not selected first, so the monster goes on with "att"
        flag = 1;
    }
    if (monster.x() < heroX + 3) flag = 0;
}

// Removes the falling apple that other is, if it is one.
bool shootDownFallingApple(const Obj& other) {
    for (Obj& apple : g().items.wea) {
        if (other == apple) {
            apple.remove();
            return true;
        }
    }
    return false;
}

// One hit on a monster; it vanishes once it has no hit points left.
void hitMonster(Obj& monster, std::optional<double>& hitsLeft) {
    // Hit points are unset until a spawner gives them. A purple monster starts at 2: the first hit
    // leaves 1 and it stays, the second leaves 0 and it goes.
    if (!hitsLeft) return;
    if (*hitsLeft > 0) *hitsLeft -= 1;
    if (*hitsLeft <= 0) monster.remove();
}

}  // namespace

void Monsters::report(StateFields& out) const {
    bw::report(out,
               {{"mhealth", mhealth}, {"mghealth", mghealth}, {"monsva", monsva}, {"mongva", mongva}, {"ouvc", ouvc}});
}

// ---- frame duties ----

void stepOuchText(double mava) {
    Monsters& m = g().monsters;
    if (!m.outext) return;
    m.outext.moveBy(-mava, 0);
    if (m.ouvc > 0) m.ouvc -= 0.01;
    m.outext.scale(m.ouvc, m.ouvc);
}

void uprightMonsters() {
    Monsters& m = g().monsters;
    turnUpright(m.monster);
    turnUpright(m.monstergn);
}

// The scroll speed is part of every step: at mava 1 the monsters move 2 points a frame and the
// attacks 8 and 6, and at mava 3 these become 4, 10 and 8. An attack therefore pulls ahead of its
// monster.
void moveMonsters(double mava) {
    Monsters& m = g().monsters;
    m.monster.moveBy(-(mava + 1), 0);
    m.monster1.moveBy(-(mava + 1), 0);
    m.monstergn.moveBy(-(mava + 1), 0);
    m.mattack.moveBy(-(mava + 7), 0);
    m.mgattack.moveBy(-(mava + 5), 0);
}

void monsterHops() {
    Monsters& m = g().monsters;
    hop(m.monster, m.monsva, kPurpleRise);
    hop(m.monstergn, m.mongva, kGreenRise);
}

void removePassedMonster() {
    Monsters& m = g().monsters;
    // With her at x 155 the purple monster goes once it is left of -45. The green one is not
    // tested here and has its 11-second timer.
    if (m.monster && m.monster.x() < g().runner.hero.x() - 200) m.monster.remove();
}

// ---- shared verbs ----

Obj makeMonster(const std::string& name, const SheetPtr& sheet, const SequencesPtr& sequences, double x, double y,
                CollisionListener onContact, layer::Membership body) {
    Obj monster = stage().newSprite(name, sheet, sequences, x, y);
    monster.addBody(layer::in(body, {.type = BodyType::dynamicBody, .friction = 0, .bounce = 0}));
    monster.setCollisionListener(std::move(onContact));
    monster.setSequence("att");
    monster.play();
    return monster;
}

Obj makeAttack(const std::string& name, const SheetPtr& sheet, const Obj& from, double dy,
               CollisionListener onContact) {
    // A monster at (400, 250) with dy 2 fires from (361, 252), in front of itself. The static body
    // feels no gravity, so the attack keeps its height while moveMonsters carries it left.
    Obj attack = stage().newSprite(name, sheet, g().sheets.attack, from.x() - 39, from.y() + dy);
    attack.addBody({.type = BodyType::staticBody, .friction = 0, .bounce = 0});
    attack.setCollisionListener(std::move(onContact));
    attack.setSequence("onon");
    attack.play();
    return attack;
}

bool monsterRuleActs(ContactStateTest test, bool onHeroine) {
    switch (test) {
        case ContactStateTest::everyRule: return inGame();
        case ContactStateTest::heroineRuleOnly: return !onHeroine || inGame();
        case ContactStateTest::ouchTextOnly:
        case ContactStateTest::none: return true;
    }
    return true;
}

bool fallingAppleRulesAct(ContactStateTest test) {
    return test == ContactStateTest::ouchTextOnly || test == ContactStateTest::none || inGame();
}

bool ouchTextActs(ContactStateTest test) { return test == ContactStateTest::none || inGame(); }

bool isMonster(const Obj& o) {
    const Monsters& m = g().monsters;
    return o == m.monster || o == m.monstergn;
}

void takeDamage(double amount) {
    Globals& s = g();
    // The heart rule below runs even when the shop has spared her the loss.
    if (s.shop.exco == 0) s.hud.health -= amount;
    applyHeartRule();
}

void showOuchText(bool makeText, Timers::Callback removeText) {
    Monsters& m = g().monsters;
    // Back to 1, so that a new text starts at full size after the last one shrank.
    m.ouvc = 1;
    m.outext.remove();
    if (!makeText) return;
    m.outext = stage().newText("outext", "ouch!!", 240, 150, 52, Color{0.3, 0.5, 0.7});
    timers().after(1300, 1, std::move(removeText));
}

// The result tells the caller whether an "ouch!!" is due, so running into a monster removes the
// attack but returns false. After shooting down an apple it also returns false, and the attack
// stays.
bool attackContact(Obj& attack, const Obj& other) {
    if (other == g().runner.hero) {
        attack.remove();
        takeDamage(1);
        return true;
    }
    if (isMonster(other)) {
        attack.remove();
        return false;
    }
    shootDownFallingApple(other);
    return false;
}

// Points are given per hit, not per kill: a purple monster with 2 hit points brings 7 + 7 = 14
// when both apples come from slot 0.
void thrownAppleHit(Obj& slot, const Obj& other, double purplePoints, double greenPoints) {
    Monsters& m = g().monsters;
    if (other == m.monster) {
        slot.remove();
        addScore(purplePoints);
        hitMonster(m.monster, m.mhealth);
    } else if (other == m.monstergn) {
        slot.remove();
        addScore(greenPoints);
        hitMonster(m.monstergn, m.mghealth);
    } else if (shootDownFallingApple(other)) {
        slot.remove();
    }
}

// ---- the scene's monsters ----

void Topuy33::buildFirstMonster() {
    Globals& s = g();
    // monster1 moves with the others but has no hit points: hops, isMonster and thrown-apple hits
    // leave it out.
    s.monsters.monster1 = makeMonster("monster1", s.sheets.sheet2, s.sheets.purpleMonster, 600, 250,
                                      collision(&Topuy33::onFirstMonsterCollision));
    timers().after(7000, 1, timer(&Topuy33::removeFirstMonster));
}

void Topuy33::spawnPurpleMonster() {
    if (!spawnersAct()) return;
    Globals& s = g();
    s.monsters.monster = makeMonster("monster", s.sheets.sheet2, s.sheets.purpleMonster, 600, 250,
                                     collision(&Topuy33::onPurpleMonsterCollision));
    s.monsters.mhealth = 2;
    // The attacks come 3, 6 and 9 seconds after the spawn, and the monster leaves at 11, when the
    // last attack's own 2 seconds are up.
    timers().after(3000, 3, timer(&Topuy33::spawnPurpleAttack));
    timers().after(11000, 1, timer(&Topuy33::removePurpleMonster));
}

void Topuy33::spawnGreenMonster() {
    if (!spawnersAct()) return;
    Globals& s = g();
    s.monsters.monstergn = makeMonster("monstergn", s.sheets.sheet3, s.sheets.greenMonster, 400, 260,
                                       collision(&Topuy33::onGreenMonsterCollision));
    s.monsters.mghealth = 1;
    timers().after(3000, 3, timer(&Topuy33::spawnGreenAttack));
    timers().after(11000, 1, timer(&Topuy33::removeGreenMonster));
}

void Topuy33::spawnPurpleAttack() {
    Globals& s = g();
    // The attack timers run on after a monster dies, so each firing checks that the slot is still
    // filled. An attack lasts 2 seconds and the next comes after 3, so one attack slot is enough
    // for one monster.
    if (!spawnersAct() || !s.monsters.monster) return;
    s.monsters.mattack =
        makeAttack("mattack", s.sheets.sheet5, s.monsters.monster, 2, collision(&Topuy33::onPurpleAttackCollision));
    timers().after(2000, 1, timer(&Topuy33::removePurpleAttack));
}

void Topuy33::spawnGreenAttack() {
    Globals& s = g();
    if (!spawnersAct() || !s.monsters.monstergn) return;
    s.monsters.mgattack =
        makeAttack("mgattack", s.sheets.sheet6, s.monsters.monstergn, 6, collision(&Topuy33::onGreenAttackCollision));
    timers().after(2000, 1, timer(&Topuy33::removeGreenAttack));
}

void Topuy33::removePurpleMonster() { g().monsters.monster.remove(); }
void Topuy33::removeGreenMonster() { g().monsters.monstergn.remove(); }
void Topuy33::removePurpleAttack() { g().monsters.mattack.remove(); }
void Topuy33::removeGreenAttack() { g().monsters.mgattack.remove(); }
void Topuy33::removeFirstMonster() { g().monsters.monster1.remove(); }
void Topuy33::removeOuchText() { g().monsters.outext.remove(); }

// Every contact handler first drops an event whose own object is already gone: a contact is acted
// on once.

bool Topuy33::monsterContactActs(const CollisionEvent& e) const {
    return e.self && monsterRuleActs(rules_.contactStateTest, e.other == g().runner.hero);
}

void Topuy33::onFirstMonsterCollision(const CollisionEvent& e) {
    Globals& s = g();
    // The contact state test of the other monsters is not used here. The monster vanishes on
    // touching her even when the rules spare her health.
    if (!e.self || e.other != s.runner.hero) return;
    if (rules_.firstMonsterHurts) {
        s.hud.health -= 2;  // no shop test: there is no shop before the first game
        applyHeartRule();
    }
    s.monsters.monster1.remove();
}

void Topuy33::onPurpleMonsterCollision(const CollisionEvent& e) {
    Globals& s = g();
    if (!monsterContactActs(e)) return;
    if (e.other == s.monsters.monstergn) {
        // When the two colours meet, the purple one survives. The green handler ignores this pair,
        // so the outcome does not depend on which handler runs first.
        s.monsters.monstergn.remove();
    } else if (e.other == s.runner.hero) {
        takeDamage(2);
        s.monsters.monster.remove();
    }
}

void Topuy33::onGreenMonsterCollision(const CollisionEvent& e) {
    Globals& s = g();
    if (!monsterContactActs(e)) return;
    if (e.other == s.runner.hero) {
        takeDamage(2);
        s.monsters.monstergn.remove();
    }
}

void Topuy33::onPurpleAttackCollision(const CollisionEvent& e) {
    if (!monsterContactActs(e)) return;
    // attackContact runs first, so the test for the text sees the screen state as the damage left
    // it.
    if (attackContact(g().monsters.mattack, e.other))
        showOuchText(ouchTextActs(rules_.contactStateTest), timer(&Topuy33::removeOuchText));
}

void Topuy33::onGreenAttackCollision(const CollisionEvent& e) {
    if (!monsterContactActs(e)) return;
    // Unlike the purple attack's, this text also needs creationAllowed(); the damage does not.
    if (attackContact(g().monsters.mgattack, e.other))
        showOuchText(ouchTextActs(rules_.contactStateTest) && creationAllowed(), timer(&Topuy33::removeOuchText));
}

void Topuy33::onFirstThrownAppleHit(const CollisionEvent& e) {
    if (e.self) thrownAppleHit(g().runner.herattack[0], e.other, 7, 5);
}

void Topuy33::onSecondThrownAppleHit(const CollisionEvent& e) {
    // A hit from this slot still costs the monster a hit point but adds nothing to the score.
    if (e.self) thrownAppleHit(g().runner.herattack[1], e.other, 0, 0);
}

}  // namespace bw
