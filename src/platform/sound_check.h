#pragma once
// The check of a sound at load: its playing time, and that the mixer plays it. Only headers are
// read; the sound is decoded when it first plays.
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

// Playing time in ms of an MP3 stream (MPEG audio layer III: the sum of its frames' samples, as
// long as they keep the first one's rate) or of a WAV file of plain or float samples within the
// bounds above. Nothing, with the reason in `problem`, when the bytes are neither, or the sound
// is longer than kLongestSoundMs. Of an MP3 only the frames' headers are read: damage inside a
// frame is heard, as noise or silence, when it plays.
std::optional<int> soundLengthMs(std::string_view bytes, std::string& problem);

}  // namespace bw
