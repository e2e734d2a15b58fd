#pragma once
// Sounds on numbered channels. Channel choice lives here, not in the backend, so that a
// headless run picks the same channels as the window.
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace bw {

class Assets;

class Trace;

// What plays the sound: the mixer in the window, nothing headless. It decodes a sound when it
// first plays it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(int channel, const std::string& file, int loops) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void stop(int channel) = 0;
};

struct Sound {
    std::string file;
    int lengthMs = 0;
    explicit operator bool() const { return !file.empty(); }
};

class Audio {
public:
    static constexpr int kChannels = 16;  // channels 1..16

    // Sounds are read through `assets`, which holds their budget.
    Audio(const Clock& clock, Trace& trace, Assets& assets);
    // A backend that comes late (the window's sound device opens on its own thread) starts the
    // loops already playing; one-shots sounding meanwhile stay silent.
    void setBackend(AudioBackend* backend);

    Sound load(const std::string& file);
    // loops: -1 for ever, 0 once. Returns the channel, or 0 when every channel is busy.
    int play(const Sound& sound, int loops);
    void pause(int channel);
    void resume(int channel);
    // Ends the channel's sound and frees the channel.
    void stop(int channel);

    void clear();

private:
    struct Channel {
        bool held = false;  // looping, or a one-shot still sounding
        bool loops = false;
        bool paused = false;
        Thirds endsAt = 0;
        std::string file;
    };
    const Clock& clock_;
    Trace& trace_;
    Assets& assets_;
    AudioBackend* backend_ = nullptr;
    Channel channels_[kChannels + 1];
};

}  // namespace bw
