#pragma once
// Timers on the virtual clock: run k of a timer is due at start + k * delay, with no drift.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.h"

namespace bw {

class Timers {
public:
    using Callback = std::function<void()>;

    explicit Timers(const Clock& clock) : clock_(clock) {}

    // count 1 = once, N = N times, 0 = for ever. Counts from the current frame's time.
    void after(int ms, int count, Callback fn);

    // Fires every run that is due by now, in order of due time, ties in order of creation.
    // A timer made during the pass runs in it only if it is already due.
    void fireDue();

    std::size_t pending() const { return timers_.size(); }
    std::uint64_t made() const { return nextSeq_; }  // timers made so far

private:
    struct Timer {
        Thirds start;
        Thirds period;
        int remaining;  // 0 = for ever
        std::int64_t runsDone;
        std::uint64_t seq;
        std::shared_ptr<const Callback> fn;  // shared, so a run survives changes to the list
        Thirds due() const { return start + period * (runsDone + 1); }
    };
    const Clock& clock_;
    std::vector<Timer> timers_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace bw
