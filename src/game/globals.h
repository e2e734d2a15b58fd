#pragma once
// Every scene's state lives here, one namespace for the whole run: a scene entered after another
// finds what the earlier one left, and the earlier one's handlers keep running on it.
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
    WorldCopy world{""};
    WorldCopy worldz{"z"};
    Runner runner{""};
    Runner runnerz{"z"};
    Collectibles items;
    Monsters monsters;
    Hud hud;
    Shop shop;
    GameOver over;
    Screens screens;
    Music music;
    TutorialSteps steps{"z"};
    TutorialSteps gameSteps{""};  // the steps of a tutorial on the game's names
    Sheets sheets;
    ChocolateDrop drop;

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
