#include "platform/input.h"

#include <cmath>
#include <utility>

#include "platform/stage.h"

namespace bw {
namespace {

bool covers(const DisplayObject& o, double x, double y) {
    return std::abs(x - o.x) <= o.width * std::abs(o.xScale) / 2 &&
           std::abs(y - o.y) <= o.height * std::abs(o.yScale) / 2;
}

}  // namespace

void Input::addScreenTouchListener(TouchListener fn) { screenTouch_.push_back(std::move(fn)); }

void Input::addFrameListener(FrameListener fn) { frame_.push_back(std::move(fn)); }

void Input::deliverTouches(Stage& stage) {
    // Touches queued by a handler wait for the next frame.
    delivering_.clear();
    delivering_.swap(queued_);
    for (const TouchEvent& event : delivering_) deliverTouch(stage, event);
}

void Input::deliverTouch(Stage& stage, const TouchEvent& event) {
    // The receivers are fixed now; whatever a handler adds waits for the next event.
    receivers_.clear();
    std::uint64_t& madeWhenBegan = madeWhenTouchBegan(event.finger);
    if (event.phase == Phase::began) madeWhenBegan = stage.made();
    const std::vector<std::uint32_t>& order = stage.order();
    for (auto id = order.rbegin(); id != order.rend(); ++id) {
        const DisplayObject& o = stage.at(*id);
        if (o.visible && o.onTouch && o.serial <= madeWhenBegan && covers(o, event.x, event.y))
            receivers_.push_back(stage.handleOf(*id));
    }
    const std::size_t screenListeners = screenTouch_.size();

    for (const Obj& handle : receivers_) {
        DisplayObject* o = handle.get();
        if (!o || !o->visible || !o->onTouch) continue;  // removed or hidden by an earlier receiver
        const auto listener = o->onTouch;                // it may remove its own object
        (*listener)(event);
    }
    for (std::size_t i = 0; i < screenListeners && i < screenTouch_.size(); ++i) {
        screenTouch_[i](event);
    }
}

std::uint64_t& Input::madeWhenTouchBegan(int finger) {
    for (TouchBegan& began : touchesBegan_)
        if (began.finger == finger) return began.made;
    return touchesBegan_.emplace_back(TouchBegan{finger, kNoTouchYet}).made;
}

void Input::runFrameListeners() {
    const std::size_t count = frame_.size();  // one added now starts next frame
    for (std::size_t i = 0; i < count && i < frame_.size(); ++i) {
        frame_[i]();
    }
}

void Input::clear() {
    touchesBegan_.clear();
    queued_.clear();
    screenTouch_.clear();
    frame_.clear();
}

}  // namespace bw
