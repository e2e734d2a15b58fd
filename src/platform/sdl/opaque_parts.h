#pragma once
// What a picture hides of whatever lies under it: its fully opaque pixels, as rectangles in
// fractions of its width and height, which hold at any size it is drawn at, unturned.
#include <vector>

#include "platform/sdl/box.h"
#include "platform/sprite_sheet.h"

struct SDL_Surface;

namespace bw {

// The fully opaque pixels of a part of an image: each row's runs of them, one rectangle for
// neighbouring rows whose runs have the same ends.
std::vector<Box> opaqueParts(SDL_Surface& image, const PixelRect& part);

}  // namespace bw
