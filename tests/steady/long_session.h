#pragma once
// A long session of `topuy`: each game over leaves its shelf, its GAME OVER letters and most of
// its screen on the stage, as the scene means to. The leftovers are built by the game itself,
// one game over after another, then play goes on with the health kept up.
#include "busy_game.h"

namespace bw::test {

// Random play of `topuy` reaches about 50 game overs in 30 minutes and 100 in 60.
struct LongSession {
    explicit LongSession(int gameOvers) : run(busyGameConfig()) {
        resetGlobals();
        registerGameScenes();
        registerVersionScenes();
        run.scenes.enter("topuy");
        frames(60);
        for (int k = 0; k < gameOvers; ++k) loseAndPlayAgain();
    }

    // The game lost; its letters land on their shelf; play again, and the heroine lands too.
    void loseAndPlayAgain() {
        Globals& s = g();
        s.hud.health = 0;
        frames(1);
        for (int i = 0; i < 300 && s.over.lwas < 8; ++i) frames(1);
        const Obj button = s.over.butb;
        for (Phase phase : {Phase::began, Phase::ended})
            run.input.queueTouch({phase, button.x(), button.y(), button.x(), button.y()});
        frames(61);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) run.runFrame();
    }
    // A frame of play that never ends the game.
    void playFrame() {
        g().hud.health = 5;
        run.runFrame();
    }
    bool inPlay() const { return g().over.svar == 0 && g().hud.health == 5; }

    Engine run;
};

}  // namespace bw::test
