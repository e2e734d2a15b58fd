#include "platform/sdl/drawn_copy.h"

#include <functional>

namespace bw {

bool sameCopy(const DrawnCopy& a, const DrawnCopy& b) {
    const bool sameSource = a.part == b.part && (!a.part || (a.source.x == b.source.x && a.source.y == b.source.y &&
                                                             a.source.w == b.source.w && a.source.h == b.source.h));
    return a.texture == b.texture && sameSource && a.place.x == b.place.x && a.place.y == b.place.y &&
           a.place.w == b.place.w && a.place.h == b.place.h && a.rotation == b.rotation;
}

std::size_t copyHash(const DrawnCopy& copy) {
    std::size_t h = std::hash<const void*>()(copy.texture);
    for (float v : {copy.place.x, copy.place.y, copy.place.w, copy.place.h}) h = h * 31 + std::hash<float>()(v);
    return h * 31 + std::hash<double>()(copy.rotation);
}

}  // namespace bw
