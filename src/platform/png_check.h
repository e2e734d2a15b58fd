#pragma once
// The check of a PNG image at load: its size, and that the decoder takes the whole of it. The image
// data is inflated to see that it fills the image's rows, then dropped; decoding into pixels waits
// until the image is first drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Bounds on an image, far beyond the game's own (its largest is 960 x 480), so that none takes
// more than 16 MB once decoded.
constexpr std::uint32_t kLargestImageSide = 4096;
constexpr std::uint64_t kLargestImagePixels = 4096 * 1024;

// A PNG's size from its header, within the bounds above. The whole file is checked, so that a cut
// or damaged one is found at load rather than when it is first drawn: every chunk's length,
// checksum and type; one header, and its fields; at most one palette, of a whole number of
// colours, and one before the image data where it is needed; and the image data, inflated (and
// dropped) as the decoder inflates it, to see that it is one zlib stream within the window its
// header names, exactly as long as its rows, each led by a known filter. Only what the optional
// chunks hold is left to the decoder, which skips a bad one. Nothing, with the reason in
// `problem`, when the bytes are not such a PNG.
std::optional<ImageSize> pngSize(std::string_view bytes, std::string& problem);

}  // namespace bw
