/*
 * Finds rectangles that hold all the painting pixels of an image, and draws a texture through such
 * rectangles. paintedParts cuts the image into bands, addBand splits each into runs of columns,
 * and the result is kept only if its estimated cost beats drawing the whole.
 */
#include "platform/sdl/painted_parts.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int kBandRows = 8;
// What drawing one more rectangle costs, in pixels read.
constexpr int kPartCost = 300;
// 300 / 8 gives 37: a gap that wide costs 296 pixels read, less than another rectangle, while 38
// columns would cost 304.
constexpr int kWidestGapRead = kPartCost / kBandRows;

bool painting(const SDL_Surface& image, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image.pixels) + y * image.pitch);
    return (row[x] & image.format->Amask) != 0;
}

// The columns of rows [top, top + rows) that paint, as runs with no gap wider than kWidestGapRead.
void addBand(const SDL_Surface& image, int top, int rows, std::vector<SDL_Rect>& parts) {
    // A negative runLeft means no run is open.
    int runLeft = -1, runRight = -1;
    for (int x = 0; x < image.w; ++x) {
        bool paints = false;
        for (int y = top; y < top + rows && !paints; ++y) paints = painting(image, x, y);
        if (!paints) continue;
        // With paint at columns 10 and 48 the gap is 37 and the run goes on; at 10 and 49 it is 38
        // and a new one starts.
        if (runLeft >= 0 && x - runRight - 1 > kWidestGapRead) {
            parts.push_back({runLeft, top, runRight + 1 - runLeft, rows});
            runLeft = -1;
        }
        if (runLeft < 0) runLeft = x;
        runRight = x;
    }
    if (runLeft >= 0) parts.push_back({runLeft, top, runRight + 1 - runLeft, rows});
}

}  // namespace

std::vector<SDL_Rect> paintedParts(const SDL_Surface& image) {
    const std::vector<SDL_Rect> whole{{0, 0, image.w, image.h}};
    const SDL_PixelFormat& format = *image.format;
    if (format.BytesPerPixel != 4 || format.Aloss != 0 || format.Amask == 0) return whole;
    std::vector<SDL_Rect> parts;
    SDL_LockSurface(const_cast<SDL_Surface*>(&image));
    // The last band may be shorter: 20 rows make bands of 8, 8 and 4.
    for (int top = 0; top < image.h; top += kBandRows) addBand(image, top, std::min(kBandRows, image.h - top), parts);
    SDL_UnlockSurface(const_cast<SDL_Surface*>(&image));
    long cost = 0;
    for (const SDL_Rect& part : parts) cost += long(part.w) * part.h + kPartCost;
    // For a 64 by 64 image the whole costs 4396, and two full-width bands cost 1624, so the parts
    // win. A fully clear image costs 0 and gives an empty list, which draws nothing.
    return cost < long(image.w) * image.h + kPartCost ? parts : whole;
}

void drawParts(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Rect>& parts, const SDL_Rect& source,
               SDL_Point at) {
    for (const SDL_Rect& part : parts) {
        SDL_Rect from;
        // Keeps only what lies inside the source; the offset from its corner carries over to `at`
        // unscaled, so with source.x 32 and at.x 100, column 40 lands at 108.
        if (!SDL_IntersectRect(&part, &source, &from)) continue;
        const SDL_Rect to{at.x + from.x - source.x, at.y + from.y - source.y, from.w, from.h};
        SDL_RenderCopy(renderer, texture, &from, &to);
    }
}

}  // namespace bw
