#include "platform/sdl/overdrawn_copies.h"

#include <functional>

namespace bw {

bool OverdrawnCopies::Key::operator==(const Key& other) const {
    const DrawnCopy& a = *copy;
    const DrawnCopy& b = *other.copy;
    const bool sameSource = a.part == b.part && (!a.part || (a.source.x == b.source.x && a.source.y == b.source.y &&
                                                             a.source.w == b.source.w && a.source.h == b.source.h));
    return a.texture == b.texture && sameSource && a.place.x == b.place.x && a.place.y == b.place.y &&
           a.place.w == b.place.w && a.place.h == b.place.h && a.rotation == b.rotation;
}

std::size_t OverdrawnCopies::KeyHash::operator()(const Key& key) const {
    const DrawnCopy& c = *key.copy;
    std::size_t h = std::hash<const void*>()(c.texture);
    for (float v : {c.place.x, c.place.y, c.place.w, c.place.h}) h = h * 31 + std::hash<float>()(v);
    return h * 31 + std::hash<double>()(c.rotation);
}

void OverdrawnCopies::mark(std::vector<DrawnCopy>& copies) {
    later_.clear();
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
        if (!copy->file) continue;
        copy->overdrawn = !later_.insert({&*copy}).second;
    }
}

bool clearFullyCoveringPixels(SDL_Surface& image, bool& anyLeft) {
    const SDL_PixelFormat& format = *image.format;
    anyLeft = false;
    if (format.BytesPerPixel != 4 || format.Aloss != 0 || format.Amask == 0) return false;
    SDL_LockSurface(&image);
    for (int y = 0; y < image.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image.pixels) + y * image.pitch);
        for (int x = 0; x < image.w; ++x) {
            const Uint32 alpha = row[x] & format.Amask;
            if (alpha == format.Amask) row[x] &= ~format.Amask;
            anyLeft = anyLeft || (alpha != 0 && alpha != format.Amask);
        }
    }
    SDL_UnlockSurface(&image);
    return true;
}

}  // namespace bw
