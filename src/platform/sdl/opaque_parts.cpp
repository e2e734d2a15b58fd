/*
 * Records which pixels of an image have full alpha, one bit each, and turns a region of them into
 * rectangles. The constructor fills the bits; parts() clips the region, finds each row's runs and
 * merges rows that match.
 */
#include "platform/sdl/opaque_parts.h"

#include <SDL.h>

#include <algorithm>

#include "platform/assets.h"

namespace bw {

OpaquePixels::OpaquePixels(SDL_Surface& image) {
    // RGBA32 keeps each pixel's alpha in its fourth byte, whatever the file held.
    const OwnedSurface rgba(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGBA32, 0));
    // The sizes stay 0, so parts() finds nothing and the image hides nothing.
    if (!rgba) return;
    width_ = rgba->w;
    height_ = rgba->h;
    // Rounds up to whole words: 64 pixels take one, 65 take two.
    wordsPerRow_ = (std::size_t(width_) + 63) / 64;
    bits_.assign(wordsPerRow_ * std::size_t(height_), 0);
    for (int y = 0; y < height_; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        std::uint64_t* bits = &bits_[std::size_t(y) * wordsPerRow_];
        for (int x = 0; x < width_; ++x)
            if (row[x * 4 + 3] == 255) bits[x / 64] |= std::uint64_t{1} << (x % 64);
    }
}

bool OpaquePixels::sameRows(int y, int other, int left, int right) const {
    for (int x = left; x < right; ++x)
        if (opaque(x, y) != opaque(x, other)) return false;
    return true;
}

void OpaquePixels::parts(const PixelRect& part, const PixelRect& window, std::vector<Box>& out) const {
    out.clear();
    // Clipped to the image as well, since opaque() checks no bounds.
    const int left = std::max({part.x, window.x, 0}), top = std::max({part.y, window.y, 0});
    const int right = std::min({part.x + part.w, window.x + window.w, width_});
    const int bottom = std::min({part.y + part.h, window.y + window.h, height_});
    if (right <= left || bottom <= top) return;
    std::size_t firstOfLastRow = 0;  // in out
    for (int y = top; y < bottom; ++y) {
        // Edges count from the part's origin, not the window's: row 15 of a part 20 high starting
        // at 10 runs from 0.25 to 0.3.
        const double rowTop = pixelEdge(y - part.y, part.h), rowBottom = pixelEdge(y + 1 - part.y, part.h);
        if (y > top && sameRows(y, y - 1, left, right)) {
            // The entries from firstOfLastRow on are the runs of the last row that differed, and
            // they grow down by one row. If that row had no runs, the loop does nothing.
            for (std::size_t k = firstOfLastRow; k < out.size(); ++k) out[k].bottom = rowBottom;
            continue;
        }
        firstOfLastRow = out.size();
        for (int x = left; x < right;) {
            if (!opaque(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < right && opaque(x, y)) ++x;
            out.push_back({pixelEdge(start - part.x, part.w), rowTop, pixelEdge(x - part.x, part.w), rowBottom});
        }
    }
}

}  // namespace bw
