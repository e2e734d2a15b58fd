#pragma once
// The heroine, her gestures and her throw slots. The tutorial's heroine is a second Runner.
#include <array>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace bw {

struct Runner {
    std::string suffix;  // "" or "z"
    Obj hero;
    double jcon1 = 0;
    double mava = 1;
    double attva = 0;
    std::optional<double> lefx, tcx, lefxm, tcmx;
    double realcon = 0, confuv = 0;
    std::array<Obj, 2> herattack;  // throw slots herattack1, herattack2
    std::array<std::optional<double>, 2> temy;
    std::optional<double> hrr;

    void report(StateFields& out) const;
};

}  // namespace bw

namespace bw {

constexpr double kHeroColumn = 155;
constexpr double kFloorY = 273;  // a heroine at this y or lower stands on the floor

// Frame duties.
void holdHeroAtTop(Runner& r);        // tutorial frames: the game heroine waits at y 0
void clampHeroCeiling(Runner& r);     // y below 50 becomes 50
void heroFloorTest(Runner& r);        // jcon1 = 1 while she stands on the floor
void turnUpright(Obj& o);             // turns an object back by its rotation
void flyThrownApples(Runner& r);      // slots move right by mava + 7 at their flight heights

}  // namespace bw
