#pragma once
// The load-time monster, the purple and green monsters, their attacks and the "ouch!!" text.
#include <optional>
#include <string>

#include "game/collision_layers.h"
#include "game/game_rules.h"
#include "game/sheets.h"
#include "platform/engine.h"

namespace bw {

struct Monsters {
    Obj monster1;                    // the load-time monster
    Obj monster;                     // the purple monster
    Obj monstergn;                   // the green monster
    Obj mattack;                     // the purple monster's attack
    Obj mgattack;                    // the green monster's attack
    Obj outext;                      // the "ouch!!" of an attack's hit
    std::optional<double> mhealth;   // the purple monster's hit points: 2 at its spawn
    std::optional<double> mghealth;  // the green monster's hit points: 1 at its spawn
    double monsva = 0;               // 1 once the purple monster has hopped at her, until it has passed her
    double mongva = 0;               // the same for the green monster
    double ouvc = 1;                 // the "ouch!!" text's scale: from 1, less 0.01 a frame

    void report(StateFields& out) const;
};

// Frame duties of a game frame.
void stepOuchText(double mava);
void uprightMonsters();
void moveMonsters(double mava);
void monsterHops();
void removePassedMonster();

// A monster sprite on the floor's way down: dynamic body, its contact handler, playing "att".
Obj makeMonster(const std::string& name, const SheetPtr& sheet, const SequencesPtr& sequences, double x, double y,
                CollisionListener onContact, layer::Membership body = {});
// An attack fired from where its monster stands now, raised dy below its centre; it keeps that height.
Obj makeAttack(const std::string& name, const SheetPtr& sheet, const Obj& from, double dy, CollisionListener onContact);

bool isMonster(const Obj& o);  // the purple or the green monster

// Whether a contact rule acts on the screen now, by the version's state test: a monster's or an
// attack's rule (onHeroine for its rule on the game heroine), a falling apple's, the "ouch!!".
bool monsterRuleActs(ContactStateTest test, bool onHeroine);
bool fallingAppleRulesAct(ContactStateTest test);
bool ouchTextActs(ContactStateTest test);

// The heroine loses amount of health unless she stands in the shop; the hearts follow.
void takeDamage(double amount);
// An attack hit: the old "ouch!!" goes; a new one is made when makeText, removed by removeText.
void showOuchText(bool makeText, Timers::Callback removeText);

// An attack's contact: it hurts the heroine and vanishes, vanishes into a monster, or shoots down
// a falling apple and flies on. True when it hit the heroine.
bool attackContact(Obj& attack, const Obj& other);

// A thrown apple's hit: a monster loses a hit point (points when the slot scores), a falling apple
// is shot down with it.
void thrownAppleHit(Obj& slot, const Obj& other, double purplePoints, double greenPoints);

}  // namespace bw
