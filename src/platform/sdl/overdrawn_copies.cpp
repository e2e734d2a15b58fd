/*
 * Finds copies repeated later in the drawing order, and strips from an image the pixels such a
 * repeat paints over. The set holds pointers into the caller's vector, compared by what they point
 * to.
 */
#include "platform/sdl/overdrawn_copies.h"

namespace bw {

bool OverdrawnCopies::Key::operator==(const Key& other) const { return sameCopy(*copy, *other.copy); }

std::size_t OverdrawnCopies::KeyHash::operator()(const Key& key) const { return copyHash(*key.copy); }

void OverdrawnCopies::mark(std::vector<DrawnCopy>& copies) {
    // Entries left from the last call point into that call's vector.
    later_.clear();
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
        if (!copy->file) continue;
        // Walking backwards, a failed insert means an identical copy comes later: of three alike,
        // the first two are marked.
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
            // Only alpha goes to 0; the colour bits stay.
            if (alpha == format.Amask) row[x] &= ~format.Amask;
            anyLeft = anyLeft || (alpha != 0 && alpha != format.Amask);
        }
    }
    SDL_UnlockSurface(&image);
    return true;
}

}  // namespace bw
