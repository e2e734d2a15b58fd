#pragma once
// The check of a sound at load: its playing time, and where the mixer's sound is in its bytes.
// A WAV's chunks are read; an MP3's frames are walked by the decoder that plays them, without
// decoding them. The sound is decoded when it first plays (sound_decode.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Bounds on what a sound may be, far beyond the game's own (its longest plays 30 s), so that
// nothing handed to the mixer is outside what its decoding and conversion take.
constexpr int kLongestSoundMs = 10 * 60 * 1000;
constexpr unsigned kMostSoundChannels = 8;
constexpr unsigned kLowestSoundRate = 8000;  // samples a second
constexpr unsigned kHighestSoundRate = 192000;

// What the check found in a sound's bytes.
struct CheckedSound {
    enum class Kind { wav, mp3 };
    Kind kind = Kind::wav;
    int lengthMs = 0;
    // A WAV's format chunk and its sound, as checked: all of it the mixer is handed.
    std::size_t formatAt = 0;
    std::size_t formatBytes = 0;
    std::size_t dataAt = 0;
    std::size_t dataBytes = 0;
    // An MP3's samples a channel, what decoding its frames gives (the decoder trims an encoder's
    // delay and padding where the stream says them), and their format: 16 bits each.
    std::int64_t mp3Samples = 0;
    int mp3Rate = 0;
    int mp3Channels = 0;
};

// A WAV file of plain or float samples within the bounds above, or an MP3 stream (MPEG audio
// frames of one format, as the decoder finds them, with ID3 and APE tags around them) of at
// least one frame. Nothing, with the reason in `problem`, when the bytes are neither, or the
// sound is longer than kLongestSoundMs.
std::optional<CheckedSound> checkSound(std::string_view bytes, std::string& problem);

}  // namespace bw
