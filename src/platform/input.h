#pragma once
// Touch delivery and per-frame listeners.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/display_object.h"
#include "platform/obj.h"

namespace bw {

class Stage;

class Input {
public:
    using FrameListener = std::function<void()>;

    void addScreenTouchListener(TouchListener fn);
    void addFrameListener(FrameListener fn);

    void queueTouch(const TouchEvent& event) { queued_.push_back(event); }

    // Each queued event goes to every visible object with a touch listener whose area holds
    // the event's point, topmost first, then to the screen-wide listeners in registration
    // order. Receivers are fixed when an event's delivery starts. A touch's moved and ended
    // events reach only objects made before that finger's touch began, so that a button built
    // under a finger does not take the release of the press that built it.
    void deliverTouches(Stage& stage);
    void runFrameListeners();

    void clear();

private:
    void deliverTouch(Stage& stage, const TouchEvent& event);

    // Objects the stage had made when a finger's last touch began; before its first, no limit.
    static constexpr std::uint64_t kNoTouchYet = UINT64_MAX;
    struct TouchBegan {
        int finger;
        std::uint64_t made;
    };
    std::uint64_t& madeWhenTouchBegan(int finger);
    std::vector<TouchBegan> touchesBegan_;  // one a finger; fingers are few

    std::vector<TouchEvent> queued_;
    // Kept with their capacity, so that touches seldom allocate: the events being delivered, and
    // the receivers of the current one.
    std::vector<TouchEvent> delivering_;
    std::vector<Obj> receivers_;
    // Deques keep a running listener in place while a handler adds another.
    std::deque<TouchListener> screenTouch_;
    std::deque<FrameListener> frame_;
};

}  // namespace bw
