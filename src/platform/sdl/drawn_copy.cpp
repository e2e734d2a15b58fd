/*
 * Compares, hashes and measures copies of textures. sameCopy and copyHash form a pair for hashed
 * lookup, so a field may enter the hash only if the comparison checks it too.
 */
#include "platform/sdl/drawn_copy.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace bw {

bool sameCopy(const DrawnCopy& a, const DrawnCopy& b) {
    // The source rectangle counts only when both copies show a part; otherwise its leftover values
    // are ignored.
    const bool sameSource = a.part == b.part && (!a.part || (a.source.x == b.source.x && a.source.y == b.source.y &&
                                                             a.source.w == b.source.w && a.source.h == b.source.h));
    return a.texture == b.texture && sameSource && a.place.x == b.place.x && a.place.y == b.place.y &&
           a.place.w == b.place.w && a.place.h == b.place.h && a.rotation == b.rotation;
}

// The source is left out, so copies that differ only there share a hash and sameCopy tells them
// apart.
std::size_t copyHash(const DrawnCopy& copy) {
    std::size_t h = std::hash<const void*>()(copy.texture);
    for (float v : {copy.place.x, copy.place.y, copy.place.w, copy.place.h}) h = h * 31 + std::hash<float>()(v);
    return h * 31 + std::hash<double>()(copy.rotation);
}

// 720 / 360 is 2, equal to its integer cast, so nothing turns; 90 / 360 is 0.25 against 0, so it
// does.
bool sdlTurns(const DrawnCopy& copy) { return static_cast<int>(copy.rotation / 360) != copy.rotation / 360; }

SDL_Rect shownPart(const DrawnCopy& copy) {
    if (copy.part) return copy.source;
    SDL_Rect whole{};
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &whole.w, &whole.h);
    return whole;
}

Box paintedBox(const DrawnCopy& copy) {
    constexpr double kMargin = 2;
    const SDL_FRect& place = copy.place;
    const double turn = copy.rotation * std::numbers::pi / 180;
    const double w = std::abs(place.w), h = std::abs(place.h);
    // A copy 100 by 20 turned by 90 degrees gets half sizes of about 10 + 2 and 50 + 2.
    const double halfW = (w * std::abs(std::cos(turn)) + h * std::abs(std::sin(turn))) / 2 + kMargin;
    const double halfH = (w * std::abs(std::sin(turn)) + h * std::abs(std::cos(turn))) / 2 + kMargin;
    const double x = place.x + place.w / 2, y = place.y + place.h / 2;
    return {x - halfW, y - halfH, x + halfW, y + halfH};
}

}  // namespace bw
