/*
 * Steps a 64-bit counter and scrambles it, so the seed alone decides the sequence.
 */
#include "platform/random.h"

#include <utility>

namespace bw {

void Random::reseed(std::uint64_t seed) { state_ = seed; }

// splitmix64: small, fast and the same on every machine.
std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::between(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    // Widened first, as hi - lo can overflow an int; for 3 to 5 the span is 3.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<std::int64_t>(next() % span));
}

}  // namespace bw
