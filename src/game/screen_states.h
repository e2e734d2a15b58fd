#pragma once
// The game scene's screen states, the values of wincon (the stand-alone tutorials number their own).

namespace bw {

constexpr double kFirstScreen = 0;     // the title or the start screen
constexpr double kStoryScreen = 1;     // the story
constexpr double kTutorialScreen = 2;  // the tutorial
constexpr double kGameScreen = 3;      // the game

}  // namespace bw
