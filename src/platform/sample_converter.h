#pragma once
// Samples converted to another format, channel count and rate a piece at a time, to the exact
// length at the new rate. SDL converts the format and channels at the sound's own rate, where it
// is exact; the rate is changed by our Resampler. 8-bit samples are widened to 16 bits before SDL
// sees them: its stream pads them with zero bytes, which are loud in 8-bit samples. Float samples
// are made playable first: one that is not finite is silence, one past full scale is full scale.
#include <SDL_audio.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resampler.h"

namespace bw {

// Samples as SDL names them.
struct SampleFormat {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    int rate = 44100;
};

// The format the sounds' budget counts their samples in, whatever the device: the mixer plays at
// the device's own rate (see MixerAudio), and a load's verdict must not depend on the machine.
constexpr SampleFormat kCountedFormat{AUDIO_S16SYS, 2, 44100};

class SampleConverter {
public:
    // For `frames` frames of `from`, made `to` (of signed or float samples).
    SampleConverter(const SampleFormat& from, const SampleFormat& to, std::int64_t frames);
    SampleConverter(const SampleConverter&) = delete;
    SampleConverter& operator=(const SampleConverter&) = delete;

    // Takes the next samples, in whole frames or not, up to `frames` in all; false, with the reason
    // in problem(), when SDL refuses them.
    bool put(std::string_view samples);
    // Exactly framesAtRate(frames) frames of `to`, silence standing for any frames not put; nothing
    // when SDL refuses.
    std::optional<std::vector<std::uint8_t>> finish();
    const std::string& problem() const { return problem_; }

private:
    struct StreamFree {
        void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
    };
    using Stream = std::unique_ptr<SDL_AudioStream, StreamFree>;

    bool convertPending();
    bool passOn();
    bool toOutput(const std::vector<float>& samples);
    bool flush(Stream& stream);
    bool fail();

    SampleFormat from_;
    int toChannels_;
    std::int64_t frameBytes_;  // of `from`
    std::int64_t bytesLeft_;   // of the frames still to come
    Stream toFloat_;           // from's format and channels to float in to's channels
    Stream toFormat_;          // float to to's format
    std::optional<Resampler> resampler_;
    std::string pending_;                 // samples put but not yet converted
    std::vector<std::uint8_t> prepared_;  // samples made ready for SDL, when they must be
    std::vector<float> floats_;
    std::vector<float> resampled_;
    std::vector<std::uint8_t> out_;
    std::size_t outBytes_;  // in all
    std::string problem_;
};

}  // namespace bw
