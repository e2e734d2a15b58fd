#pragma once
// The game-over screen: falling GAME OVER letters, sliding SCORE letters, final score, buttons.
#include <array>
#include <cstdint>
#include <optional>

#include "game/screens.h"
#include "platform/engine.h"

namespace bw {

struct GameOver {
    double svar = 0;                  // 1 once this game's game-over screen is built
    double lwas = 0;                  // GAME OVER letters that have touched the shelf
    std::array<double, 8> soc{};      // each letter: 1 once its touch-down has sounded
    Obj laback;                       // the background
    Obj suppo;                        // the hidden shelf the letters land on
    std::uint32_t bodyBatch = 0;      // the last game-over screen's number: its shelf and letters meet only each other
    std::array<Obj, 4> lsm;           // the mountains lsm1 ... lsm4, lsm1 in front
    std::array<Obj, 8> letters;       // the GAME OVER letters g, a, m, e, o, v, e1, r
    std::array<Obj, 5> scoreLetters;  // the SCORE letters sa, ca, oa, ra, ea
    Obj scim, sccol;                  // the two chocolate pieces either side of the final score
    Obj lastext1;                     // the final score
    std::array<Obj, 8> groul;         // the floor's ground tiles
    std::array<Obj, 10> topli;        // the floor's top line
    double lgx = 40, lgy = 316;       // the ground tiles' build cursor, x and y
    double lfx = 50, lfy = 310;       // the top line's build cursor, x and y
    Obj butb;                         // the play-again button
    Obj mmn;                          // the main-menu button
    std::array<Obj, 169> choclas;     // the chocolate field of a final game over, keys 0 to 168
    std::optional<double> lit;        // the field's next key, where a scene has one
    std::optional<double> qrx, qry;   // the field's cursors, x and y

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
// Takes away only the background, the front mountain and the play-again button.
void removeGameOverBackground(GameOver& over);

// The parts the game-over screens are made of, each in its drawing order.
// The background, the hidden shelf with its static body, then the four mountains.
void buildGameOverBackdrop(GameOver& over);
// The eight GAME OVER letters at their start heights, each with its body; the menu music
// comes back with the first.
void dropGameOverLetters(GameOver& over, Music& music);
// 13 rows of 13 chocolates without bodies into choclas; qrx is not set back between rows, so
// key k lands at (100 + 29k, 100 + 26 (k div 13)).
void layChocolateField(GameOver& over);
// A background at (150, 150) and the front mountain at (50, 270).
void buildStillGameOverPicture(GameOver& over);

}  // namespace bw
