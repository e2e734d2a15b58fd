#include "platform/sdl/painted_parts.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

namespace bw {
namespace {

// A 32-bit image whose pixel (x, y) has the alpha `alphaAt` gives.
SDL_Surface* image(int w, int h, const std::function<Uint8(int, int)>& alphaAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 90, 10, 200, alphaAt(x, y));
    return s;
}

long area(const std::vector<SDL_Rect>& parts) {
    long sum = 0;
    for (const SDL_Rect& part : parts) sum += long(part.w) * part.h;
    return sum;
}

// Every pixel that is not fully clear lies in a part, and the parts lie in the image; a mostly
// clear image is read in parts much smaller than it, and one that paints everywhere whole.
TEST(PaintedParts, HoldEveryPixelThatPaintsAndLeaveWideClearGapsOut) {
    const struct {
        const char* what;
        int w, h;
        std::function<Uint8(int, int)> alphaAt;
        double mostOfTheImage;  // what the parts may cover of it at the most
    } cases[] = {
        {"a thin rim", 240, 130,
         [](int x, int y) -> Uint8 { return x == 0 || y == 0 || x == 239 || y == 129 ? 90 : 0; }, 0.2},
        {"a slope", 200, 100, [](int x, int y) -> Uint8 { return x / 2 == y ? 30 : 0; }, 0.5},
        {"a soft edge, every alpha once", 200, 16,
         [](int x, int y) -> Uint8 { return x >= 100 && x < 116 ? Uint8(16 * (x - 100) + y) : 0; }, 0.1},
        {"clear", 50, 50, [](int, int) -> Uint8 { return 0; }, 0},
        {"painting everywhere", 30, 30, [](int x, int y) -> Uint8 { return Uint8(1 + x + y); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* s = image(c.w, c.h, c.alphaAt);
        const std::vector<SDL_Rect> parts = paintedParts(*s);
        const SDL_Rect whole{0, 0, c.w, c.h};
        for (const SDL_Rect& part : parts) {
            SDL_Rect inside;
            EXPECT_TRUE(SDL_IntersectRect(&part, &whole, &inside) && SDL_RectEquals(&inside, &part));
        }
        int outside = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const SDL_Point pixel{x, y};
                bool held = false;
                for (const SDL_Rect& part : parts) held = held || SDL_PointInRect(&pixel, &part);
                outside += c.alphaAt(x, y) != 0 && !held;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_LE(area(parts), c.mostOfTheImage * c.w * c.h);
        SDL_FreeSurface(s);
    }
}

// An image without 8 bits of alpha is read whole.
TEST(PaintedParts, AnImageWithoutAlphaIsOnePart) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 24, SDL_PIXELFORMAT_RGB24);
    const std::vector<SDL_Rect> parts = paintedParts(*s);
    ASSERT_EQ(parts.size(), 1u);
    const SDL_Rect whole{0, 0, 40, 20};
    EXPECT_TRUE(SDL_RectEquals(&parts[0], &whole));
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace bw
