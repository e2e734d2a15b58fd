#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "platform/assets.h"

namespace bw {
namespace {
// The platform numbers its channels from 1; the mixer's start at 0.
int mixerChannel(int channel) { return channel - 1; }
}  // namespace

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(Audio::kChannels);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) throw AssetError("cannot load sound \"" + path + "\": " + Mix_GetError());
    chunks_[path] = chunk;
    return chunk;
}

void MixerAudio::play(int channel, const std::string& path, int loops) {
    Mix_PlayChannel(mixerChannel(channel), chunk(path), loops);
}

void MixerAudio::pause(int channel) { Mix_Pause(mixerChannel(channel)); }

void MixerAudio::resume(int channel) { Mix_Resume(mixerChannel(channel)); }

void MixerAudio::stop(int channel) { Mix_HaltChannel(mixerChannel(channel)); }

}  // namespace bw
