#pragma once
// Tones to resample, and the level a resampled sound holds at one frequency: over a whole number
// of cycles of that frequency, a tone elsewhere on a whole number of cycles adds nothing to it.
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bw::test {

// `seconds` of a mono tone at `hertz` and amplitude `level`, sampled at `rate`.
inline std::vector<float> tone(int rate, double hertz, double seconds, double level) {
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(level * std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
    return samples;
}

// The amplitude at `hertz`, in dB against `level`, of mono `samples` at `rate`, over the middle
// two seconds of the four they hold: away from the ends, where the sound starts and stops.
inline double decibelsAt(const std::vector<float>& samples, int rate, double hertz, double level) {
    const std::size_t first = static_cast<std::size_t>(rate);
    const std::size_t count = 2 * first;
    std::complex<double> sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples.at(first + i)) * std::polar(1.0, -2 * std::numbers::pi * hertz * double(i) / rate);
    return 20 * std::log10(2 * std::abs(sum) / double(count) / level);
}

}  // namespace bw::test
