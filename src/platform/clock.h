#pragma once
// The virtual clock: frame n is n * 100/3 ms after the load. Times are kept in thirds of a
// millisecond so every comparison is exact integer arithmetic.
#include <cstdint>

namespace bw {

using Thirds = std::int64_t;  // 1/3 ms

constexpr Thirds thirdsOfMs(std::int64_t ms) { return ms * 3; }
constexpr Thirds frameThirds(std::int64_t frame) { return frame * 100; }
constexpr int kFramesPerSecond = 30;

class Clock {
public:
    std::int64_t frame() const { return frame_; }
    Thirds now() const { return frameThirds(frame_); }
    double nowMs() const { return static_cast<double>(now()) / 3.0; }
    void advance() { ++frame_; }

private:
    std::int64_t frame_ = 0;
};

}  // namespace bw
