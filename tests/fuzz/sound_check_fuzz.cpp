// The sound check on any bytes. What it takes has a length within the game's bounds, and is
// decoded and converted as the window plays it: refused by neither the decoder nor the
// conversion, so that damage is found at load, and playing as long as its check said, to a
// frame. What it refuses gets a one-line reason.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "platform/converted_sound.h"
#include "platform/mp3_stream.h"
#include "platform/sound_check.h"

using namespace bw;

// The conversion pads or cuts the decoded samples to the count, so the count is held against
// what the decoder hands on when nothing stops it.
static void requireDecodedAsCounted(std::string_view bytes, const CheckedSound& sound) {
    Mp3Stream stream(bytes);
    std::int64_t decoded = 0;
    std::string problem;
    const bool walked = stream.walk(problem, [&](std::string_view samples) {
        decoded += static_cast<std::int64_t>(samples.size()) / (2 * stream.channels());
        return true;
    });
    fuzz::require(walked, "an MP3 taken whose frames the decoder refuses", problem);
    fuzz::require(decoded == sound.frames, "an MP3 that decodes to other samples than its check counted",
                  std::to_string(decoded) + " decoded, " + std::to_string(sound.frames) + " counted");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<CheckedSound> sound = checkSound(bytes, problem);
    if (!sound) {
        fuzz::requireMessage(problem, "a sound's problem");
        return 0;
    }
    fuzz::require(sound->lengthMs >= 0 && sound->lengthMs <= kLongestSoundMs,
                  "a sound of a length outside the bounds taken", std::to_string(sound->lengthMs) + " ms");
    if (sound->kind == CheckedSound::Kind::mp3) requireDecodedAsCounted(bytes, *sound);
    const std::optional<std::vector<std::uint8_t>> samples = convertedSound(bytes, *sound, kCountedFormat, problem);
    fuzz::require(samples.has_value(), "a sound taken that the decoder or the conversion refuses", problem);
    // Frames at the counted rate, against the checked length: it rounds down to a millisecond.
    const std::int64_t frames = static_cast<std::int64_t>(samples->size()) /
                                (SDL_AUDIO_BITSIZE(kCountedFormat.format) / 8 * kCountedFormat.channels);
    const std::int64_t checkedFrames = std::int64_t{sound->lengthMs} * kCountedFormat.rate / 1000;
    const std::string detail = std::to_string(frames) + " frames, checked " + std::to_string(sound->lengthMs) + " ms";
    fuzz::require(frames >= checkedFrames - 1, "a sound that plays shorter than its check said", detail);
    fuzz::require(frames <= checkedFrames + kCountedFormat.rate / 1000 + 1,
                  "a sound that plays longer than its check said", detail);
    return 0;
}
