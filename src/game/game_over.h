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

void stepGameOverLetters();  // the SCORE letters slide in, the GAME OVER letters keep their columns
void hideHeroAtGameOver();

// Shows or hides the game under the game-over screen: pop-ups, what travels with the world,
// the game world's layers and the HUD. The hearts and the heroine are not in it.
void setGameVisible(bool visible);
// A GAME OVER letter's first touch of the shelf sounds once and counts in lwas.
void letterTouchDown(GameOver& over, const Obj& letter, const Sound& sound);
// Takes the whole game-over screen away and empties its handles.
void removeGameOverScreen(GameOver& over);

}  // namespace bw
