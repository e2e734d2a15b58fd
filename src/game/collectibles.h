#pragma once
// Platforms with their lollipops and step bodies, ice creams and falling apples.
#include <array>

#include "platform/engine.h"

namespace bw {

struct Collectibles {
    std::array<Obj, 3> platform;
    std::array<double, 3> plapo{};
    std::array<std::optional<double>, 3> lrav;
    std::array<Obj, 5> lolli;
    std::array<double, 5> lollyv{};
    std::array<Obj, 3> wascor;  // wascor, wascor1, wascor2
    std::array<Obj, 2> ice;
    std::array<double, 2> icv{};
    Obj jusic, just1;
    double lsus = 1, lsus1 = 1;
    std::array<Obj, 3> wea;

    void report(StateFields& out) const;
};

}  // namespace bw

namespace bw {

// Frame duties of a game frame.
void stepIcePopup(double mava);
void bobIceCreams();
void recyclePlatforms();
void tiePlatformItems();
void moveCollectibles(double mava);  // lollipop wobble, step bodies, ice creams, apples, platforms

}  // namespace bw
