#pragma once
// The game's collision layers. A body sits in one layer (BodyOptions::category) and meets the
// layers in its mask (BodyOptions::mask); two bodies collide only when each one's mask holds the
// other's layer. A body that names no layer sits in `scenery` and meets every layer.
// A rule of the kind "X never touches Y" is a new bit here and a mask at X's body.
// Each game-over screen's shelf and letters are also a batch of their own (BodyOptions::batch):
// the screens that play again leaves stand in one place, and a letter that met every shelf there
// would make each frame cost the square of the game overs played.
#include <cstdint>

#include "platform/obj.h"

namespace bw::layer {

constexpr std::uint16_t scenery = 1 << 0;         // every body without a layer of its own
constexpr std::uint16_t shelf = 1 << 1;           // the game-over shelf `suppo`
constexpr std::uint16_t gameOverLetter = 1 << 2;  // the GAME OVER letters; they meet their own screen's shelf only
constexpr std::uint16_t tutorial = 1 << 3;        // the tutorial's bodies, where they are kept apart
constexpr std::uint16_t chocolate = 1 << 4;       // the windmills' falling chocolate pieces
constexpr std::uint16_t floor = 1 << 5;           // the game's top lines, which every apple meets

constexpr std::uint16_t all = 0xFFFF;

// A body's layer and the layers it meets.
struct Membership {
    std::uint16_t category = scenery;
    std::uint16_t mask = all;
    int group = 0;  // a negative group of its own, where it has one
};
constexpr Membership tutorialOnly{tutorial, tutorial};  // the tutorial's bodies kept apart from the game's
constexpr Membership gameFloor{floor, all};  // the game's top lines: a layer of their own, met by tutorial apples too

// An apple in a layer also meets the game's floor: kept apart from the game's other bodies, a
// tutorial apple still comes to rest on whichever floor holds it.
constexpr Membership apple(Membership m) { return {m.category, static_cast<std::uint16_t>(m.mask | floor), m.group}; }

// Bodies in the heroines' group never meet a heroine: the heroines themselves, the game-over
// shelf, the harmless monsters.
constexpr int heroinesGroup = -1;
// Harmless monsters pass through her and through the chocolate pieces, which could hold them up for good.
constexpr Membership harmlessMonster{scenery, all & ~chocolate, heroinesGroup};

inline BodyOptions in(Membership m, BodyOptions options) {
    options.category = m.category;
    options.mask = m.mask;
    if (m.group != 0) options.group = m.group;
    return options;
}

}  // namespace bw::layer
