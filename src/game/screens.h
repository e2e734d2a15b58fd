#pragma once
// Screen state, the title and story screens, the music channels and the hidden platforms.
#include <array>
#include <optional>

#include "platform/engine.h"

namespace bw {

struct Screens {
    double wincon = 0;
    Obj vfirb;
    std::array<Obj, 13> titleLetters;
    Obj vfirbu, vfirbu1;
    Obj bgo1;
    std::array<Obj, 14> lint;
    Obj contre;
    std::array<std::optional<double>, 3> prp;
    bool platformsLowered = false;

    void report(StateFields& out) const;
};

struct Music {
    Sound ls1, menusound, gamesound;
    std::optional<double> sou1, sou2;

    void report(StateFields& out) const;
};

}  // namespace bw

namespace bw {

// Platforms out of view: 1000 below their remembered heights while no game is played.
void lowerPlatforms();
void raisePlatforms();

}  // namespace bw
