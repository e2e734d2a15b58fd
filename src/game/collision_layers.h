#pragma once
// The game's collision layers. A body sits in one layer (BodyOptions::category) and meets the
// layers in its mask (BodyOptions::mask); two bodies collide only when each one's mask holds the
// other's layer. A body that names no layer sits in `scenery` and meets every layer.
// A rule of the kind "X never touches Y" is a new bit here and a mask at X's body.
#include <cstdint>

namespace bw::layer {

constexpr std::uint16_t scenery = 1 << 0;         // every body without a layer of its own
constexpr std::uint16_t shelf = 1 << 1;           // the game-over shelf `suppo`
constexpr std::uint16_t gameOverLetter = 1 << 2;  // the GAME OVER letters; they meet the shelf only

constexpr std::uint16_t all = 0xFFFF;

}  // namespace bw::layer
