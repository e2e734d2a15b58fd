// libsoxr, which changes the rate of the game's sounds, against the windowed sinc it replaced:
// their speed on the same jobs, in output samples a second, and what each keeps of a tone and
// rejects of what the new rate cannot hold, in dB.
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/platform/tone.h"
#include "platform/resampler.h"
#include "windowed_sinc.h"

namespace {

// `in`, of `channels` interleaved channels, made `to` from `from`, handed over in pieces as the
// sound conversion hands them.
template <class Resampler> std::vector<float> resampled(int channels, int from, int to, const std::vector<float>& in) {
    constexpr std::size_t kPieceFrames = 16384;
    const std::size_t frames = in.size() / channels;
    Resampler resampler(channels, from, to, static_cast<std::int64_t>(frames));
    std::vector<float> out;
    for (std::size_t at = 0; at < frames; at += kPieceFrames)
        resampler.put(&in[at * channels], std::min(kPieceFrames, frames - at), out);
    resampler.finish(out);
    return out;
}

// A second of a stereo tone made another rate.
template <class Resampler> void resample(benchmark::State& state) {
    const int from = static_cast<int>(state.range(0));
    const int to = static_cast<int>(state.range(1));
    const std::vector<float> mono = bw::test::tone(from, 1000, 1, 0.5);
    std::vector<float> stereo;
    for (const float sample : mono) stereo.insert(stereo.end(), {sample, sample});
    double samples = 0;
    for (auto _ : state) {
        const std::vector<float> out = resampled<Resampler>(2, from, to, stereo);
        benchmark::DoNotOptimize(out.data());
        samples += double(out.size());
    }
    state.counters["Msamples/s"] = benchmark::Counter(samples / 1e6, benchmark::Counter::kIsRate);
}
// The same jobs for both: down and up a little, and up a lot.
void jobs(benchmark::internal::Benchmark* b) {
    b->Args({48000, 44100})->Args({8000, 44100})->Args({22050, 48000})->Unit(benchmark::kMillisecond);
}
BENCHMARK_TEMPLATE(resample, bw::Resampler)->Apply(jobs);
BENCHMARK_TEMPLATE(resample, bench::WindowedSincResampler)->Apply(jobs);

// The level heard at `heardAt` of a tone at `hertz` made `to` from `from`, in dB.
template <class Resampler> double heard(int from, int to, double hertz, double heardAt) {
    const std::vector<float> out = resampled<Resampler>(1, from, to, bw::test::tone(from, hertz, 4, 0.5));
    return bw::test::decibelsAt(out, to, heardAt, 0.5);
}

// How far down a 23 kHz tone made 44.1 kHz from 48 comes out, folded to 21.1 kHz; how far down
// the image at 0.55 of 8 kHz is of a tone at 0.45 made 32 kHz; and the level of a tone at 0.9 of
// the Nyquist, made 44.1 kHz from 48 and 32 kHz from 8.
template <class Resampler> void quality(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["rejected_dB"] = -heard<Resampler>(48000, 44100, 23000, 21100);
        state.counters["image_dB"] = -heard<Resampler>(8000, 32000, 3600, 4400);
        state.counters["level_down_dB"] = heard<Resampler>(48000, 44100, 19845, 19845);
        state.counters["level_up_dB"] = heard<Resampler>(8000, 32000, 3600, 3600);
    }
}
BENCHMARK_TEMPLATE(quality, bw::Resampler)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(quality, bench::WindowedSincResampler)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
