#pragma once
// The parts of an image that paint anything. SDL's blitter reads every pixel of a copy, fully
// clear ones too, and a copy of partly covering pixels (see overdrawn_copies.h) is mostly clear:
// drawn as a few rectangles around its pixels that are not clear, the field comes out the same,
// as a clear pixel blends to nothing. Each rectangle drawn costs about what reading a few hundred
// pixels does, so clear gaps are skipped only where they are wider than that.
#include <SDL.h>

#include <vector>

namespace bw {

// Rectangles, from the image's top left, that hold every pixel of a 32-bit image with 8 bits of
// alpha that is not fully clear; empty when there is none. The whole image, one rectangle, for
// any other format or where parts would cost more than it.
std::vector<SDL_Rect> paintedParts(const SDL_Surface& image);

// Draws what a copy of `source` of the texture to its own size at the whole pixel `at` draws,
// by the parts of the texture that lie in `source`.
void drawParts(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Rect>& parts, const SDL_Rect& source,
               SDL_Point at);

}  // namespace bw
