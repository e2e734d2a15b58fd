#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/quiet_stderr.h"
#include "platform/sound_decode.h"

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

}  // namespace

std::optional<std::vector<std::uint8_t>> mixerSamples(std::string wav, std::string& problem) {
    SDL_AudioSpec given;  // the WAV's own format
    Uint8* in = nullptr;
    Uint32 inBytes = 0;
    {
        const QuietStderr quiet;
        if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &given, &in, &inBytes)) {
            problem = SDL_GetError();
            return std::nullopt;
        }
    }
    std::string().swap(wav);  // the loader's copy is all that is needed now
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioStream* stream = SDL_NewAudioStream(given.format, given.channels, given.freq, format, channels, rate);
    if (!stream) {
        problem = SDL_GetError();
        SDL_FreeWAV(in);
        return std::nullopt;
    }
    // Converted a piece at a time into room for all of it, so that no more than the sound itself
    // is held at once, beside what it was converted from.
    const std::size_t inFrame = SDL_AUDIO_BITSIZE(given.format) / 8 * given.channels;
    const std::size_t outFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    std::vector<std::uint8_t> out;
    out.reserve((std::uint64_t{inBytes} / inFrame * rate / given.freq + 64) * outFrame);
    auto take = [&] {
        const int ready = SDL_AudioStreamAvailable(stream);
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(ready));
        out.resize(at + static_cast<std::size_t>(SDL_AudioStreamGet(stream, out.data() + at, ready)));
    };
    const std::size_t piece = 65536 / inFrame * inFrame;
    for (std::size_t at = 0; at < inBytes; at += piece) {
        SDL_AudioStreamPut(stream, in + at, static_cast<int>(std::min<std::size_t>(piece, inBytes - at)));
        take();
    }
    SDL_AudioStreamFlush(stream);
    take();
    SDL_FreeAudioStream(stream);
    SDL_FreeWAV(in);
    return out;
}

MixerAudio::MixerAudio() : alsa_(quietAlsa()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        closeAlsa();
        throw std::runtime_error(SDL_GetError());
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        closeAlsa();
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(Audio::kChannels);
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, loaded] : chunks_) Mix_FreeChunk(loaded.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    closeAlsa();
}

void MixerAudio::closeAlsa() {
    if (alsa_) dlclose(alsa_);
    alsa_ = nullptr;
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second.chunk;
    // Read and checked as at load: the file may have changed since, and the mixer takes only what
    // the check passed, as samples in its own format.
    std::string problem;
    std::optional<std::vector<std::uint8_t>> samples;
    {
        std::optional<std::string> wav;
        {
            const SoundFile file = readSoundFile(path);
            wav = mixerWav(file.bytes, file.sound, problem);
        }
        if (wav) samples = mixerSamples(std::move(*wav), problem);
    }
    if (!samples) throw soundError(path, problem);
    Loaded& loaded = chunks_[path];
    loaded.samples = std::move(*samples);
    loaded.chunk = Mix_QuickLoad_RAW(loaded.samples.data(), static_cast<Uint32>(loaded.samples.size()));
    return loaded.chunk;
}

void MixerAudio::play(int channel, const std::string& path, int loops) {
    Mix_PlayChannel(mixerChannel(channel), chunk(path), loops);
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
