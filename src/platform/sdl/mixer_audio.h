#pragma once
// Plays the game's sounds through SDL_mixer, on the channel the platform chose.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sample_converter.h"

struct Mix_Chunk;

namespace bw {

class Assets;

class MixerAudio : public AudioBackend {
public:
    // Asks for the rate the device runs at, where SDL can tell it.
    static constexpr int kDeviceRate = 0;

    // Opens the audio device in 16-bit stereo at `wantedRate`, or at a rate the device prefers;
    // throws std::runtime_error when there is none. Every sound is converted once to what the
    // device runs at, so that SDL converts nothing as it plays. Sounds are read through `assets`,
    // which holds their budget.
    explicit MixerAudio(Assets& assets, int wantedRate = kDeviceRate);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(int channel, const std::string& file, int loops) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void stop(int channel) override;

    // Pauses every channel that is playing; resumeAll resumes those and no other, so that a
    // channel the game paused stays paused.
    void pauseAll();
    void resumeAll();

    // What the mixer plays: the sounds' samples are converted to it.
    const SampleFormat& format() const { return format_; }

private:
    Mix_Chunk* chunk(const std::string& file);
    void closeAlsa();

    // A sound as the mixer plays it: its samples, which its chunk points into.
    struct Loaded {
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    Assets& assets_;
    void* alsa_;  // the sound library, held while its error handler is ours
    SampleFormat format_;
    std::map<std::string, Loaded> chunks_;
    std::array<bool, Audio::kChannels> pausedByPauseAll_{};
};

}  // namespace bw
