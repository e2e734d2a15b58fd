#pragma once
// The check of a sound at load: its playing time, and where the mixer's sound is in its bytes.
// A WAV's chunks are read; an MP3's frames are walked by the decoder that plays them, without
// decoding them. The sound is decoded when it first plays (converted_sound.h).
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

// How a sound's samples lie, channels interleaved, as the conversion to the mixer takes them.
struct SampleLayout {
    int rate = 0;  // frames a second
    int channels = 0;
    int bits = 16;        // a sample's: 8-bit ones are unsigned, the others signed
    bool floats = false;  // 32-bit float samples
};

// What the check found in a sound's bytes.
struct CheckedSound {
    enum class Kind { wav, mp3 };
    Kind kind = Kind::wav;
    int lengthMs = 0;
    SampleLayout layout;  // an MP3's as its decoder gives them: 16 bits
    // Samples a channel: a WAV's whole frames; an MP3's, what decoding its frames gives (the
    // decoder trims an encoder's delay and padding where the stream says them).
    std::int64_t frames = 0;
    // A WAV's sound, as checked: all of it the mixer is handed.
    std::size_t dataAt = 0;
    std::size_t dataBytes = 0;
};

// A WAV file of plain or float samples within the bounds above, whose chunks common readers
// read alike, or an MP3 stream (MPEG audio frames of one format and layer, as the decoder finds
// them, no more of them than an info frame says, with ID3 and APE tags around them) of at least
// one frame. Nothing, with the reason in `problem`, when the bytes are neither, or the sound is
// longer than kLongestSoundMs.
std::optional<CheckedSound> checkSound(std::string_view bytes, std::string& problem);

}  // namespace bw
