#pragma once
// The game's collision layers. A body sits in one layer (BodyOptions::category) and meets the
// layers in its mask (BodyOptions::mask); two bodies collide only when each one's mask holds the
// other's layer. A body that names no layer sits in `scenery` and meets every layer.
// A rule of the kind "X never touches Y" is a new bit here and a mask at X's body.
#include <cstdint>

#include "platform/obj.h"

namespace bw::layer {

constexpr std::uint16_t scenery = 1 << 0;         // every body without a layer of its own
constexpr std::uint16_t shelf = 1 << 1;           // the game-over shelf `suppo`
constexpr std::uint16_t gameOverLetter = 1 << 2;  // the GAME OVER letters; they meet the shelf only
constexpr std::uint16_t tutorial = 1 << 3;        // the tutorial's bodies, where they are kept apart
constexpr std::uint16_t heroine = 1 << 4;         // the game's heroine; the shelf and harmless monsters miss her

constexpr std::uint16_t all = 0xFFFF;

// A body's layer and the layers it meets.
struct Membership {
    std::uint16_t category = scenery;
    std::uint16_t mask = all;
};
constexpr Membership tutorialOnly{tutorial, tutorial};  // the tutorial's bodies kept apart from the game's
constexpr Membership missesHeroine{scenery, all & ~heroine};  // harmless monsters walk through her

inline BodyOptions in(Membership m, BodyOptions options) {
    options.category = m.category;
    options.mask = m.mask;
    return options;
}

}  // namespace bw::layer
