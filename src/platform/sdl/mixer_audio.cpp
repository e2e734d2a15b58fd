#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/converted_sound.h"

namespace bw {
namespace {
// The platform numbers its channels from 1; the mixer's start at 0.
int mixerChannel(int channel) { return channel - 1; }

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes each step of a failed open to the terminal; the reason reaches us through SDL, and
// the window says it in one line. The library is the one SDL loads; the handle keeps it loaded.
void* quietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (alsa) {
        if (auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(ignoreAlsaError);
    }
    return alsa;
}

// A rate past this holds nothing a listener hears that it does not; higher ones cost memory.
constexpr int kHighestAskedRate = 48000;

// The default device's own rate, where SDL can tell it; else the rate the sounds are counted at.
int deviceRate() {
    char* name = nullptr;
    SDL_AudioSpec device{};
    if (SDL_GetDefaultAudioInfo(&name, &device, 0) != 0) return kCountedFormat.rate;
    SDL_free(name);
    return device.freq > 0 ? std::min(device.freq, kHighestAskedRate) : kCountedFormat.rate;
}

}  // namespace

MixerAudio::MixerAudio(Assets& assets, int wantedRate) : assets_(assets), alsa_(quietAlsa()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        closeAlsa();
        throw std::runtime_error(SDL_GetError());
    }
    // The device may keep its own rate, so that SDL resamples nothing; the format and channels
    // stay as asked. A device that keeps a rate past the highest is held to it, as the sounds'
    // memory grows with the rate, and SDL converts for it.
    const int rate = wantedRate == kDeviceRate ? deviceRate() : wantedRate;
    bool opened = Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, 2048, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
    if (opened) Mix_QuerySpec(&format_.rate, &format_.format, &format_.channels);
    if (opened && format_.rate > kHighestAskedRate) {
        Mix_CloseAudio();
        opened = Mix_OpenAudioDevice(kHighestAskedRate, AUDIO_S16SYS, 2, 2048, nullptr, 0) == 0;
        if (opened) Mix_QuerySpec(&format_.rate, &format_.format, &format_.channels);
    }
    if (!opened) {
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        closeAlsa();
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(Audio::kChannels);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [file, loaded] : chunks_) Mix_FreeChunk(loaded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    closeAlsa();
}

void MixerAudio::closeAlsa() {
    if (alsa_) dlclose(alsa_);
    alsa_ = nullptr;
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second.chunk;
    // Read and checked as at load: the file may have changed since, and the mixer takes only what
    // the check passed, as samples in the device's format.
    std::string problem;
    std::optional<std::vector<std::uint8_t>> samples;
    {
        const SoundFile sound = assets_.sound(file);
        samples = convertedSound(sound.bytes, sound.sound, format_, problem);
    }
    if (!samples) throw soundError(assets_.path(file), problem);
    Loaded& loaded = chunks_[file];
    loaded.samples = std::move(*samples);
    loaded.chunk = Mix_QuickLoad_RAW(loaded.samples.data(), static_cast<Uint32>(loaded.samples.size()));
    return loaded.chunk;
}

void MixerAudio::play(int channel, const std::string& file, int loops) {
    Mix_PlayChannel(mixerChannel(channel), chunk(file), loops);
}

void MixerAudio::pause(int channel) { Mix_Pause(mixerChannel(channel)); }

void MixerAudio::resume(int channel) { Mix_Resume(mixerChannel(channel)); }

void MixerAudio::stop(int channel) { Mix_HaltChannel(mixerChannel(channel)); }

void MixerAudio::pauseAll() {
    for (int i = 0; i < Audio::kChannels; ++i) {
        pausedByPauseAll_[i] = Mix_Playing(i) && !Mix_Paused(i);  // a paused channel counts as playing
        if (pausedByPauseAll_[i]) Mix_Pause(i);
    }
}

void MixerAudio::resumeAll() {
    for (int i = 0; i < Audio::kChannels; ++i) {
        if (pausedByPauseAll_[i]) Mix_Resume(i);
        pausedByPauseAll_[i] = false;
    }
}

}  // namespace bw
