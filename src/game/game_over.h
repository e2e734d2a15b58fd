#pragma once
// The game-over screen: falling GAME OVER letters, sliding SCORE letters, final score, buttons.
#include <array>

#include "platform/engine.h"

namespace bw {

struct GameOver {
    double svar = 0, lwas = 0;
    std::array<double, 8> soc{};
    Obj laback, suppo;
    std::array<Obj, 4> lsm;
    std::array<Obj, 8> letters;       // g, a, m, e, o, v, e1, r
    std::array<Obj, 5> scoreLetters;  // sa, ca, oa, ra, ea
    Obj scim, sccol, lastext1;
    std::array<Obj, 8> groul;
    std::array<Obj, 10> topli;
    double lgx = 40, lgy = 316, lfx = 50, lfy = 310;
    Obj butb, mmn;

    void report(StateFields& out) const;
};

}  // namespace bw

namespace bw {

void stepGameOverLetters();  // the SCORE letters slide in, the GAME OVER letters keep their columns
void hideHeroAtGameOver();

}  // namespace bw
