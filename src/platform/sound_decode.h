#pragma once
// A checked sound as the mixer is handed it: a WAV in memory holding only what the check
// passed, which the mixer converts to its own format.
#include <optional>
#include <string>
#include <string_view>

#include "platform/sound_check.h"

namespace bw {

// A WAV's own format chunk and sound; an MP3's frames decoded to 16-bit samples, no more than
// the check counted. Nothing, with the reason in `problem`, when the decoder refuses a frame or
// gives more than that.
std::optional<std::string> mixerWav(std::string_view bytes, const CheckedSound& sound, std::string& problem);

}  // namespace bw
