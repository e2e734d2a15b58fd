// The image and sound header checks on any bytes. What they take has a size and a length within
// the game's bounds, and decodes as the window decodes it, so that damage is found at load; what
// they refuse gets a one-line reason.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "platform/media_headers.h"

using namespace bw;

namespace {

void checkImage(std::string_view bytes) {
    std::string problem;
    const std::optional<ImageSize> image = pngSize(bytes, problem);
    if (!image) return fuzz::requireMessage(problem, "an image's problem");
    const std::uint64_t width = image->width, height = image->height;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    fuzz::require(width >= 1 && height >= 1 && width <= kLargestImageSide && height <= kLargestImageSide &&
                      width * height <= kLargestImagePixels,
                  "an image outside the bounds taken", size);
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    fuzz::require(surface != nullptr, "an image taken that does not decode", IMG_GetError());
    const bool sameSize = surface->w == image->width && surface->h == image->height;
    SDL_FreeSurface(surface);
    fuzz::require(sameSize, "an image that decodes to another size than its header's", size);
}

void checkSound(std::string_view bytes) {
    std::string problem;
    const std::optional<int> ms = soundLengthMs(bytes, problem);
    if (!ms) return fuzz::requireMessage(problem, "a sound's problem");
    fuzz::require(*ms >= 0 && *ms <= kLongestSoundMs, "a sound of a length outside the bounds taken",
                  std::to_string(*ms) + " ms");
    // A WAV's header says all that the mixer needs; an MP3's frames are decoded only as it plays.
    if (bytes.substr(0, 4) != "RIFF") return;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    fuzz::require(chunk != nullptr, "a sound taken that the mixer does not load", Mix_GetError());
    Mix_FreeChunk(chunk);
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
    checkImage(bytes);
    checkSound(bytes);
    return 0;
}
