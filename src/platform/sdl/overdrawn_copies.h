#pragma once
// Copies that a later copy draws over. A copy of an image drawn again later, identically, shows
// only through its pixels that partly cover: the later copy paints every fully covering pixel
// over again, whatever lies between, and fully clear pixels paint nothing. So the earlier copy
// may be drawn with its partly covering pixels alone, or not at all where it has none, and the
// field comes out the same to the last bit.
#include <SDL.h>

#include <unordered_set>
#include <vector>

#include "platform/sdl/drawn_copy.h"

namespace bw {

class OverdrawnCopies {
public:
    // Sets `overdrawn` on every image copy that is drawn again, identically, later.
    void mark(std::vector<DrawnCopy>& copies);

private:
    struct Key {
        const DrawnCopy* copy;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_set<Key, KeyHash> later_;
};

// Makes the fully covering pixels of a 32-bit image with 8 bits of alpha fully clear, and tells
// whether any pixel is left that covers; false, leaving it as it was, for any other format.
bool clearFullyCoveringPixels(SDL_Surface& image, bool& anyLeft);

}  // namespace bw
