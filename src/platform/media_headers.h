#pragma once
// What a scene's load needs to know of an image or a sound, read from the file without decoding
// it: an image's size, a sound's playing time, and whether the decoder can take it. Decoding waits
// until it is drawn or played.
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
// checksum and type, the header's fields, the palette's presence and length, and the image data,
// inflated (and dropped) to see that it is one zlib stream exactly as long as its rows, each led
// by a known filter. Only what the optional chunks hold is left to the decoder, which skips a
// bad one. Nothing, with the reason in `problem`, when the bytes are not such a PNG.
std::optional<ImageSize> pngSize(std::string_view bytes, std::string& problem);

// Bounds on what a sound may be, far beyond the game's own (its longest plays 30 s), so that
// nothing handed to the mixer is outside what its decoding and conversion take.
constexpr int kLongestSoundMs = 10 * 60 * 1000;
constexpr unsigned kMostSoundChannels = 8;
constexpr unsigned kLowestSoundRate = 8000;  // samples a second
constexpr unsigned kHighestSoundRate = 192000;

// Playing time in ms of an MP3 stream (MPEG audio layer III: the sum of its frames' samples, as
// long as they keep the first one's rate) or of a WAV file of plain or float samples within the
// bounds above. Nothing, with the reason in `problem`, when the bytes are neither, or the sound
// is longer than kLongestSoundMs. Of an MP3 only the frames' headers are read: damage inside a
// frame is heard, as noise or silence, when it plays.
std::optional<int> soundLengthMs(std::string_view bytes, std::string& problem);

}  // namespace bw
