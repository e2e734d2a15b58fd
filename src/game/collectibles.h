#pragma once
// Platforms with their lollipops and step bodies, ice creams and falling apples.
#include <array>
#include <optional>

#include "game/game_rules.h"
#include "platform/engine.h"

namespace bw {

struct Collectibles {
    std::array<Obj, 3> platform;                // platform1 ... platform3
    std::array<double, 3> plapo{};              // the platforms' heights at load, y
    std::array<std::optional<double>, 3> lrav;  // the heights drawn at the latest recycling, y
    std::array<Obj, 5> lolli;                   // lolli1 ... lolli5, on the platforms
    std::array<double, 5> lollyv{};             // each lollipop's wobble: 0 turning clockwise, 1 turning back
    std::array<Obj, 3> wascor;                  // the platforms' hidden step bodies: wascor, wascor1, wascor2
    std::array<Obj, 2> ice;                     // ice1, ice2
    std::array<double, 2> icv{};                // each ice cream's bob: 0 rising, 1 sinking
    Obj jusic;                                  // the ice-cream popup's picture
    Obj just1;                                  // the ice-cream popup's "+1"
    double lsus = 1;                            // jusic's scale: from 1, less 0.01 a frame
    double lsus1 = 1;                           // just1's scale, the same way
    std::array<Obj, 3> wea;                     // falling apples wea1 ... wea3

    void report(StateFields& out) const;
};

// Frame duties of a game frame.
void stepIcePopup(double mava);
void bobIceCreams();
void recyclePlatforms(double highest = GameRules{}.highestPlatform);  // new heights from 91 to highest
void tiePlatformItems();
void moveCollectibles(double mava);  // lollipop wobble, step bodies, ice creams, apples, platforms

// Shared verbs.
bool isPlatform(const Obj& o);              // one of the three platforms
bool isStepBody(const Obj& o);              // one of the platforms' hidden step bodies
double drawPlatformHeight(double highest);  // a whole number from 91 to highest
void makeLollipop(int k);                   // lollipop k (0..4) on its place on its platform, with its body
void makeIcePair();                         // ice1 and ice2 at y 78 with their bodies, then spaced
void spaceIceCreams();                      // pulls apart a pair that stands 40 points or less apart
// Pickups by the heroine: the counters, their texts, the item gone. respawn runs 10000 ms later.
void pickUpLollipop(int k, Timers::Callback respawn);
void takeLollipopAway(int k, Timers::Callback respawn);  // gone without a count; respawn 10000 ms later
// When makePopup, a "+1" popup is made and removePopup runs 1500 ms later.
void pickUpIceCream(int k, bool makePopup, Timers::Callback removePopup);
// Falling apple k (0..2) from a random x at the top, with its body and its hit handler.
void dropFallingApple(int k, CollisionListener onHit);
void catchFallingApple(int k);  // 3 points and one apple to throw

}  // namespace bw
