#pragma once
// One seeded generator per run, the same sequence on every machine.
#include <cstdint>

namespace bw {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    // A whole number from lo to hi inclusive.
    int between(int lo, int hi);

private:
    std::uint64_t next();
    std::uint64_t state_ = 0;
};

}  // namespace bw
