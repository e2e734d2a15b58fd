#pragma once
// The load-time monster, the purple and green monsters, their attacks and the "ouch!!" text.
#include <optional>

#include "platform/engine.h"

namespace bw {

struct Monsters {
    Obj monster1, monster, monstergn, mattack, mgattack, outext;
    std::optional<double> mhealth, mghealth;
    double monsva = 0, mongva = 0;
    double ouvc = 1;

    void report(StateFields& out) const;
};

}  // namespace bw

namespace bw {

// Frame duties of a game frame.
void stepOuchText(double mava);
void uprightMonsters();
void moveMonsters(double mava);
void monsterHops();
void removePassedMonster();

}  // namespace bw
