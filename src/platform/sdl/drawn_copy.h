#pragma once
// One copy of a texture onto the field, as the stage renderer draws it, and when two copies are
// identical.
#include <SDL.h>

#include <cstddef>
#include <string>

#include "platform/sdl/box.h"

namespace bw {

// The fields that `sameCopy` compares are what "identical" means: two copies alike in them draw
// the same pixels. Anything else that comes to change a copy's pixels (a tint or an alpha of its
// own) must join them there.
struct DrawnCopy {
    SDL_Texture* texture = nullptr;
    const std::string* file = nullptr;  // the image file it shows; nullptr for a text
    const std::string* name = nullptr;  // the object's debug name
    SDL_Rect source{};                  // the part of the texture, when `part`
    bool part = false;
    SDL_FRect place{};
    double rotation = 0;
    bool overdrawn = false;  // the same copy is drawn again later
};

bool sameCopy(const DrawnCopy& a, const DrawnCopy& b);
std::size_t copyHash(const DrawnCopy& copy);  // alike for identical copies

// SDL copies a texture straight, turning nothing, when its angle is a whole number of turns.
bool sdlTurns(const DrawnCopy& copy);
// The part of its texture that a copy shows.
SDL_Rect shownPart(const DrawnCopy& copy);

// A box that holds every pixel SDL paints for the copy, turned about its centre: its turned
// rectangle widened by more than SDL's rounding of the turned edges.
Box paintedBox(const DrawnCopy& copy);

}  // namespace bw
