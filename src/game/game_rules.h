#pragma once
// The settings by which versions of the game scene differ from the reference. Each default is
// the reference's, and each is read at the one place where versions differ.
namespace bw {

struct GameRules {
    double jumpRise = 135;          // the game heroine's jump
    double tutorialJumpRise = 45;   // the tutorial heroine's jump
    double tutorialStartY = 200;    // where the tutorial heroine is put when the tutorial starts
};

}  // namespace bw
