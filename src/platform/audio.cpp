#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/assets.h"
#include "platform/trace.h"

namespace bw {
namespace {

bool mixerOpen() {
    static const bool open = [] {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels)) return true;
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        }
        return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }();
    return open;
}

bool valid(int channel) { return channel >= 1 && channel <= Audio::kChannels; }

}  // namespace

int soundLengthMs(const std::string& path) {
    static std::map<std::string, int> lengths;
    if (auto known = lengths.find(path); known != lengths.end()) return known->second;
    if (!mixerOpen()) throw AssetError("cannot decode sound \"" + path + "\": " + SDL_GetError());
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) throw AssetError("cannot load sound \"" + path + "\": " + Mix_GetError());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const long long bytesPerSecond = static_cast<long long>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const int length = bytesPerSecond > 0 ? static_cast<int>(chunk->alen * 1000LL / bytesPerSecond) : 0;
    Mix_FreeChunk(chunk);
    lengths[path] = length;
    return length;
}

Audio::Audio(const Clock& clock, Trace& trace) : clock_(clock), trace_(trace) {}

Sound Audio::load(const std::string& file) {
    const int length = backend_ ? backend_->load(path(file)) : soundLengthMs(path(file));
    trace_.write("audio.load", file);
    return {file, length};
}

int Audio::play(const Sound& sound, int loops) {
    if (!sound) return 0;
    const Thirds now = clock_.now();
    for (int channel = 1; channel <= kChannels; ++channel) {
        Channel& c = channels_[channel];
        if (c.held && (c.loops || now < c.endsAt)) continue;
        c.held = true;
        c.loops = loops != 0;
        c.endsAt = now + thirdsOfMs(sound.lengthMs);
        const int traceLoops = c.loops ? -1 : 0;
        if (backend_) backend_->play(channel, path(sound.file), traceLoops);
        trace_.write("audio.play", sound.file + " " + std::to_string(channel) + " " + std::to_string(traceLoops));
        return channel;
    }
    return 0;
}

void Audio::pause(int channel) {
    if (!valid(channel)) return;
    if (backend_) backend_->pause(channel);
    trace_.write("audio.pause", std::to_string(channel));
}

void Audio::resume(int channel) {
    if (!valid(channel)) return;
    if (backend_) backend_->resume(channel);
    trace_.write("audio.resume", std::to_string(channel));
}

void Audio::stop(int channel) {
    if (!valid(channel)) return;
    channels_[channel] = Channel{};
    if (backend_) backend_->stop(channel);
    trace_.write("audio.stop", std::to_string(channel));
}

void Audio::clear() {
    for (Channel& c : channels_) c = Channel{};
}

}  // namespace bw
