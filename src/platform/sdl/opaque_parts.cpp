#include "platform/sdl/opaque_parts.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/assets.h"

namespace bw {

std::vector<Box> opaqueParts(SDL_Surface& image, const PixelRect& part) {
    std::vector<Box> parts;
    // RGBA32 keeps each pixel's alpha in its fourth byte, whatever the file held.
    const OwnedSurface rgba(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGBA32, 0));
    const int left = std::max(part.x, 0), top = std::max(part.y, 0);
    const int right = rgba ? std::min(part.x + part.w, rgba->w) : 0;
    const int bottom = rgba ? std::min(part.y + part.h, rgba->h) : 0;
    if (right <= left || bottom <= top) return parts;
    const double w = part.w, h = part.h;
    std::vector<std::pair<int, int>> runs, lastRuns;
    std::size_t firstOfLastRuns = 0;  // in parts
    for (int y = top; y < bottom; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        runs.clear();
        for (int x = left; x < right;) {
            if (row[x * 4 + 3] != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < right && row[x * 4 + 3] == 255) ++x;
            runs.push_back({start, x});
        }
        const double rowTop = (y - part.y) / h, rowBottom = (y + 1 - part.y) / h;
        if (y > top && runs == lastRuns) {
            for (std::size_t k = firstOfLastRuns; k < parts.size(); ++k) parts[k].bottom = rowBottom;
            continue;
        }
        firstOfLastRuns = parts.size();
        for (auto [start, end] : runs) parts.push_back({(start - part.x) / w, rowTop, (end - part.x) / w, rowBottom});
        std::swap(lastRuns, runs);
    }
    return parts;
}

}  // namespace bw
