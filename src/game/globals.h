#pragma once
// Every scene's state lives here, one namespace for the whole run: a scene entered after another
// finds what the earlier one left, and the earlier one's handlers keep running on it.
//
// How the verbs reach it. A verb whose rule stays within a few records takes them as arguments:
// the world, runner and step records (the game and the tutorial each have a copy, so the caller
// says which), the screens, music, game-over screen, chocolate drop and sheets. A verb of the
// game's rules that reaches across records (the collectibles, monsters, HUD and shop, where a
// pickup changes the item, the score and its text at once) reaches them through g(), as the
// scenes' handlers do.
#include "game/chocolate_drop.h"
#include "game/collectibles.h"
#include "game/game_over.h"
#include "game/heroine.h"
#include "game/monsters.h"
#include "game/screens.h"
#include "game/sheets.h"
#include "game/shop_hud.h"
#include "game/tutorial.h"
#include "game/world.h"

namespace bw {

struct Globals {
    WorldCopy world{""};        // the game's world
    WorldCopy worldz{"z"};      // the tutorial's copy of it
    Runner runner{""};          // the game's heroine
    Runner runnerz{"z"};        // the tutorial's heroine
    Collectibles items;         // platforms, lollipops, ice creams, falling apples
    Monsters monsters;          // the monsters, their attacks, the "ouch!!"
    Hud hud;                    // the counters, their HUD and the heart row
    Shop shop;                  // the ice-cream shop
    GameOver over;              // the game-over screen
    Screens screens;            // the screen state, title, start screen and story
    Music music;                // the sounds and music channels
    TutorialSteps stepsz{"z"};  // the tutorial's steps
    TutorialSteps steps{""};    // the steps of a tutorial on the game's names
    Sheets sheets;              // the sprite sheets and sequences
    ChocolateDrop drop;         // the prototypes' windmill chocolate drop

    void report(StateFields& out) const;
};

// The game's state set to its load values by the loading scene itself, over whatever a scene
// entered before wrote on the same names: the runner record, the world's build cursors and the
// ice creams carried.
void setGameLoadValues(double iceCreams);

// The run's globals; resetGlobals() starts a fresh run and hooks them into the engine's dump.
Globals& g();
void resetGlobals();

}  // namespace bw
