#pragma once
// The runners that play from their first frame: the game of the reference on its own, without
// title, story, tutorial, screen state, music or advertisements.
#include <string>

#include "game/topuy33.h"

namespace bw {

class EarlyRunner : public Topuy33 {
public:
    EarlyRunner(std::string name, GameRules rules) : Topuy33(std::move(name), rules) {}
    // Where the main-menu button works: the title scene first, then play again's steps.
    void goToMainMenu(const TouchEvent& e) override;
};

// What every runner of the family shares: the game from load in every state, the heart row
// laid at load and at every play again, the harmful load-time monster, no ads, no music.
GameRules earlyRunnerRules();

}  // namespace bw
