#include "windowed_sinc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/resampler.h"

namespace bench {
namespace {

// A windowed sinc: the kernel reaches this many zero crossings on each side.
constexpr int kZeroCrossings = 16;
// Rates whose ratio needs more phases than this have their phases rounded, to far below a
// thousandth of a frame.
constexpr int kMostPhases = 4096;

double kernel(double x) {
    if (std::abs(x) >= kZeroCrossings) return 0;
    const double pi = std::numbers::pi;
    const double sinc = x == 0 ? 1 : std::sin(pi * x) / (pi * x);
    const double window = 0.42 + 0.5 * std::cos(pi * x / kZeroCrossings) + 0.08 * std::cos(2 * pi * x / kZeroCrossings);
    return sinc * window;
}

// The sum of w[k] * x[k], in four running sums so that the processor need not wait on each.
float weighted(const float* w, const float* x, int count) {
    float sums[4] = {0, 0, 0, 0};
    int k = 0;
    for (; k + 4 <= count; k += 4)
        for (int i = 0; i < 4; ++i) sums[i] += w[k + i] * x[k + i];
    for (; k < count; ++k) sums[0] += w[k] * x[k];
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

}  // namespace

WindowedSincResampler::WindowedSincResampler(int channels, int fromRate, int toRate, std::int64_t inFrames)
    : channels_(channels),
      fromRate_(fromRate),
      toRate_(toRate),
      outFrames_(bw::framesAtRate(inFrames, fromRate, toRate)) {
    // Made slower, the sound first loses what the new rate cannot hold.
    const double cutoff = std::min(1.0, double(toRate) / fromRate);
    half_ = static_cast<int>(std::ceil(kZeroCrossings / cutoff));
    phases_ = std::min(toRate / std::gcd(fromRate, toRate), kMostPhases);
    const int taps = 2 * half_;
    weights_.resize(static_cast<std::size_t>(phases_) * taps);
    for (int phase = 0; phase < phases_; ++phase) {
        float* w = &weights_[static_cast<std::size_t>(phase) * taps];
        double sum = 0;
        for (int k = 0; k < taps; ++k) {
            w[k] = static_cast<float>(kernel((k - (half_ - 1) - double(phase) / phases_) * cutoff));
            sum += w[k];
        }
        // Whatever the phase, a steady level stays that level.
        for (int k = 0; k < taps; ++k) w[k] = static_cast<float>(w[k] / sum);
    }
    // Before the sound is silence.
    heldStart_ = -(half_ - 1);
    held_.assign(static_cast<std::size_t>(channels_), std::vector<float>(static_cast<std::size_t>(half_ - 1), 0.0f));
}

void WindowedSincResampler::put(const float* in, std::size_t frames, std::vector<float>& out) {
    for (int c = 0; c < channels_; ++c) {
        std::vector<float>& channel = held_[c];
        const std::size_t at = channel.size();
        channel.resize(at + frames);
        for (std::size_t i = 0; i < frames; ++i) channel[at + i] = in[i * channels_ + c];
    }
    produce(out);
}

void WindowedSincResampler::finish(std::vector<float>& out) {
    for (std::vector<float>& channel : held_) channel.resize(channel.size() + static_cast<std::size_t>(half_), 0.0f);
    produce(out);
}

void WindowedSincResampler::produce(std::vector<float>& out) {
    const int taps = 2 * half_;
    const std::int64_t heldEnd = heldStart_ + static_cast<std::int64_t>(held_[0].size());
    while (made_ < outFrames_ && index_ + half_ < heldEnd) {
        const std::int64_t phase = rest_ * phases_ / toRate_;
        const float* w = &weights_[static_cast<std::size_t>(phase) * taps];
        const auto first = static_cast<std::size_t>(index_ - (half_ - 1) - heldStart_);
        for (const std::vector<float>& channel : held_) out.push_back(weighted(w, &channel[first], taps));
        ++made_;
        rest_ += fromRate_;
        index_ += rest_ / toRate_;
        rest_ %= toRate_;
    }
    // What no later output frame reaches back to is let go.
    const std::int64_t keepFrom = std::min(index_ - (half_ - 1), heldEnd);
    if (keepFrom > heldStart_) {
        for (std::vector<float>& channel : held_)
            channel.erase(channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(keepFrom - heldStart_));
        heldStart_ = keepFrom;
    }
}

}  // namespace bench
