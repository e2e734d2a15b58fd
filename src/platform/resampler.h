#pragma once
// Changes the rate of float samples a piece at a time, by libsoxr. Output frame j is the input at
// time j * from / to, and a sound comes out exactly framesAtRate(inFrames) frames long, so that
// where the pieces fall changes nothing: SDL's own resampler starts each piece afresh, losing part
// of a frame at each, and its flush drops its last few milliseconds.
#include <cstdint>
#include <memory>
#include <vector>

struct soxr;

namespace bw {

class Resampler {
public:
    // For `inFrames` frames of `channels` interleaved channels, at `fromRate`, made `toRate`;
    // throws std::runtime_error when libsoxr cannot make its filter.
    Resampler(int channels, int fromRate, int toRate, std::int64_t inFrames);

    // Appends to `out` every output frame the input so far decides.
    void put(const float* in, std::size_t frames, std::vector<float>& out);
    // Appends the rest, the input being followed by silence: all framesAtRate(inFrames) in all.
    void finish(std::vector<float>& out);

private:
    // Passes `frames` frames to libsoxr, or with `in` null tells it the input has ended, and keeps
    // what it gives back up to the sound's length.
    void process(const float* in, std::size_t frames, std::vector<float>& out);

    struct SoxrDelete {
        void operator()(soxr* resampler) const;
    };

    int channels_;
    int fromRate_;
    int toRate_;
    std::int64_t outFrames_;  // in all
    std::int64_t made_ = 0;   // output frames made
    std::unique_ptr<soxr, SoxrDelete> soxr_;
};

// The frames at `toRate` of a sound of `frames` frames at `fromRate`: those whose time falls
// inside the sound.
std::int64_t framesAtRate(std::int64_t frames, int fromRate, int toRate);

}  // namespace bw
