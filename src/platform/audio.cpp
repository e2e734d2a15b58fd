/*
 * Keeps the record of which channel plays what, timed by the virtual clock, and passes each change
 * on to the backend if there is one. A scene loads a sound to learn its length, and play then uses
 * that length to work out when the channel falls free. The backend is never asked whether a sound
 * has finished, so channel numbers and trace lines come out the same with or without one.
 */
#include "platform/audio.h"

#include "platform/assets.h"
#include "platform/trace.h"

namespace bw {
namespace {

// Also turns away 0, which play returns when it starts nothing, so its result can be passed on
// unchecked.
bool valid(int channel) { return channel >= 1 && channel <= Audio::kChannels; }

}  // namespace

Audio::Audio(const Clock& clock, Trace& trace, Assets& assets) : clock_(clock), trace_(trace), assets_(assets) {}

void Audio::setBackend(AudioBackend* backend) {
    backend_ = backend;
    if (!backend_) return;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const Channel& c = channels_[channel];
        if (!c.held || !c.loops) continue;
        backend_->play(channel, c.file, -1);
        // A paused loop is started and then paused, so that a later resume finds it on its
        // channel.
        if (c.paused) backend_->pause(channel);
    }
}

Sound Audio::load(const std::string& file) {
    const int length = assets_.sound(file).sound.lengthMs;
    trace_.write("audio.load", file);
    return {file, length};
}

int Audio::play(const Sound& sound, int loops) {
    if (!sound) return 0;
    const Thirds now = clock_.now();
    for (int channel = 1; channel <= kChannels; ++channel) {
        Channel& c = channels_[channel];
        // A loop holds its channel until stopped, a one-shot until its end: 1000 ms begun at frame
        // 0 ends at 3000 thirds, so frame 30 (30 * 100) may reuse the channel.
        if (c.held && (c.loops || now < c.endsAt)) continue;
        c.held = true;
        c.loops = loops != 0;
        c.paused = false;
        c.endsAt = now + thirdsOfMs(sound.lengthMs);
        c.file = sound.file;
        const int traceLoops = c.loops ? -1 : 0;
        if (backend_) backend_->play(channel, sound.file, traceLoops);
        trace_.write("audio.play", sound.file + " " + std::to_string(channel) + " " + std::to_string(traceLoops));
        return channel;
    }
    return 0;
}

void Audio::pause(int channel) {
    if (!valid(channel)) return;
    channels_[channel].paused = true;
    if (backend_) backend_->pause(channel);
    trace_.write("audio.pause", std::to_string(channel));
}

void Audio::resume(int channel) {
    if (!valid(channel)) return;
    channels_[channel].paused = false;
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
