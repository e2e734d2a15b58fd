#pragma once
// The game's former resampler, kept to compare libsoxr with: a windowed sinc (Blackman, 16 zero
// crossings) whose cutoff lies on the lower Nyquist, with no band to spare. Output frame j is the
// input at time j * from / to, as in bw::Resampler, with the same interface.
#include <cstdint>
#include <vector>

namespace bench {

class WindowedSincResampler {
public:
    // For `inFrames` frames of `channels` interleaved channels, at `fromRate`, made `toRate`.
    WindowedSincResampler(int channels, int fromRate, int toRate, std::int64_t inFrames);

    // Appends to `out` every output frame the input so far decides.
    void put(const float* in, std::size_t frames, std::vector<float>& out);
    // Appends the rest, the input being followed by silence: all framesAtRate(inFrames) in all.
    void finish(std::vector<float>& out);

private:
    void produce(std::vector<float>& out);

    int channels_;
    int fromRate_;
    int toRate_;
    std::int64_t outFrames_;                // in all
    int half_;                              // input frames on each side of an output frame that it is made of
    int phases_;                            // the fractions of an input frame an output frame may start at
    std::vector<float> weights_;            // 2 * half_ a phase
    std::vector<std::vector<float>> held_;  // input frames from heldStart_ on, a channel each
    std::int64_t heldStart_;
    std::int64_t made_ = 0;   // output frames made
    std::int64_t index_ = 0;  // the input frame at or before the next output frame's time
    std::int64_t rest_ = 0;   // and how far past it, in 1/toRate_ of an input frame
};

}  // namespace bench
