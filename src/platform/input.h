#pragma once
// Touch delivery and per-frame listeners.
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
    // order. Receivers are fixed when an event's delivery starts.
    void deliverTouches(Stage& stage);
    void runFrameListeners();

    void clear();

private:
    void deliverTouch(Stage& stage, const TouchEvent& event);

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
