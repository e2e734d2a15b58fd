#pragma once
// A checked sound as the mixer holds it: a WAV's checked sound chunk or an MP3's frames decoded,
// converted to the mixer's format a piece at a time, no more than the check counted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sample_converter.h"
#include "platform/sound_check.h"

namespace bw {

// The samples (frames times channels) of the sound converted to `to`.
std::uint64_t convertedSamples(const CheckedSound& sound, const SampleFormat& to);

// The sound converted to `to`: its exact length at `to`'s rate. Nothing, with the reason in
// `problem`, when the decoder refuses a frame or SDL the samples.
std::optional<std::vector<std::uint8_t>> convertedSound(std::string_view bytes, const CheckedSound& sound,
                                                        const SampleFormat& to, std::string& problem);

}  // namespace bw
