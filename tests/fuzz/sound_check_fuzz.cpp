// The sound check on any bytes. What it takes has a length within the game's bounds, and is
// decoded and loaded as the window plays it: no longer than the check said, and refused neither
// by the decoder nor by the mixer, so that damage is found at load. What it refuses gets a
// one-line reason.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sound_check.h"
#include "platform/sound_decode.h"

using namespace bw;

namespace {

// Playing time in ms of samples in the mixer's own format.
std::int64_t mixerMs(const std::vector<std::uint8_t>& samples) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const std::int64_t frameBytes = std::int64_t{SDL_AUDIO_BITSIZE(format) / 8} * channels;
    return static_cast<std::int64_t>(samples.size()) / frameBytes * 1000 / rate;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The mixer converts what it loads to its device's format; no sound card is needed for that.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
        fuzz::broken("no mixer", SDL_GetError());
    return 0;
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
    std::optional<std::string> wav = mixerWav(bytes, *sound, problem);
    fuzz::require(wav.has_value(), "a sound taken that the decoder refuses", problem);
    const std::optional<std::vector<std::uint8_t>> samples = mixerSamples(std::move(*wav), problem);
    fuzz::require(samples.has_value(), "a sound taken that the mixer does not load", problem);
    // The mixer's conversion may round a sample or two up.
    const std::int64_t ms = mixerMs(*samples);
    fuzz::require(ms <= sound->lengthMs + 1, "a sound that plays longer than its check said",
                  std::to_string(ms) + " ms, checked " + std::to_string(sound->lengthMs) + " ms");
    return 0;
}
