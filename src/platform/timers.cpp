#include "platform/timers.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace bw {

void Timers::after(int ms, int count, Callback fn) {
    Thirds period = thirdsOfMs(std::max(ms, 0));
    // A zero delay repeating for ever would never let the pass end.
    if (period == 0 && count <= 0) period = thirdsOfMs(1);
    timers_.push_back(
        {clock_.now(), period, std::max(count, 0), 0, nextSeq_++, std::make_shared<const Callback>(std::move(fn))});
}

void Timers::fireDue() {
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    for (;;) {
        // The earliest due run, ties by creation; searched afresh because callbacks add timers.
        const Thirds now = clock_.now();
        std::size_t next = none;
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            const Timer& t = timers_[i];
            if (t.due() > now) continue;
            if (next == none || t.due() < timers_[next].due() ||
                (t.due() == timers_[next].due() && t.seq < timers_[next].seq))
                next = i;
        }
        if (next == none) return;

        Timer& timer = timers_[next];
        ++timer.runsDone;
        const auto fn = timer.fn;  // the vector may grow or shrink while it runs
        if (timer.remaining > 0 && --timer.remaining == 0)
            timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(next));
        (*fn)();
    }
}

}  // namespace bw
