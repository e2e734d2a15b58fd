#pragma once
// What a picture hides of whatever lies under it: its fully opaque pixels. They are kept as one
// bit a pixel, so an image of scattered opaque pixels costs an eighth of a byte a pixel, and the
// rectangles a text is cut by are found only where the text lies.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/box.h"
#include "platform/sprite_sheet.h"

struct SDL_Surface;

namespace bw {

// Where the edge before pixel `k` of a part `pixels` wide lies, in fractions of the part.
inline double pixelEdge(int k, int pixels) { return k / double(pixels); }

class OpaquePixels {
public:
    OpaquePixels() = default;
    explicit OpaquePixels(SDL_Surface& image);

    int width() const { return width_; }
    int height() const { return height_; }
    // The bytes kept: a bit a pixel, each row from a new word.
    std::size_t bytes() const { return bits_.size() * sizeof(std::uint64_t); }

    // Sets `out` to the fully opaque pixels of `part` that lie in `window` (both in the image's
    // pixels), as rectangles in fractions of the part's width and height, which hold at any size
    // it is drawn at, unturned: each row's runs of them, one rectangle for neighbouring rows alike
    // in the window.
    void parts(const PixelRect& part, const PixelRect& window, std::vector<Box>& out) const;

private:
    bool opaque(int x, int y) const {
        return (bits_[std::size_t(y) * wordsPerRow_ + std::size_t(x) / 64] >> (x % 64)) & 1;
    }
    bool sameRows(int y, int other, int left, int right) const;

    int width_ = 0, height_ = 0;
    std::size_t wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_;
};

}  // namespace bw
