// The sound check on any bytes. What it takes has a length within the game's bounds and loads in
// the mixer as the window loads it, so that damage is found at load; what it refuses gets a
// one-line reason.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "platform/sound_check.h"

using namespace bw;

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
    const std::optional<int> ms = soundLengthMs(bytes, problem);
    if (!ms) {
        fuzz::requireMessage(problem, "a sound's problem");
        return 0;
    }
    fuzz::require(*ms >= 0 && *ms <= kLongestSoundMs, "a sound of a length outside the bounds taken",
                  std::to_string(*ms) + " ms");
    // A WAV's header says all that the mixer needs; an MP3's frames are decoded only as it plays.
    if (bytes.substr(0, 4) != "RIFF") return 0;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    fuzz::require(chunk != nullptr, "a sound taken that the mixer does not load", Mix_GetError());
    Mix_FreeChunk(chunk);
    return 0;
}
