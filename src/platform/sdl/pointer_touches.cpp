/*
 * Turns SDL's mouse and finger events into began, moved and ended touches, one event at a time. A
 * press stores where the touch began, and for a finger its number too; later motion and the
 * release read these back, so events must be passed in the order they arrive. A motion or release
 * with no stored press returns false and leaves `touch` as it was.
 */
#include "platform/sdl/pointer_touches.h"

#include <algorithm>

#include "platform/settings.h"

namespace bw {

TouchEvent PointerTouches::touchAt(Phase phase, Point at, Point start, int finger) const {
    return {phase, at.x, at.y, start.x, start.y, finger};
}

int PointerTouches::freeFingerNumber() const {
    // Counts up until a number is free: with fingers 1 and 3 down the next gets 2, with none down
    // it gets 1. The map is finite, so the loop ends.
    for (int number = kMouse + 1;; ++number) {
        const bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                                       [number](const auto& down) { return down.second.number == number; });
        if (!taken) return number;
    }
}

bool PointerTouches::translate(const SDL_Event& event, TouchEvent& touch) {
    switch (event.type) {
        // With a logical size set, SDL already gives mouse positions in field coordinates.
        // Mouse events that SDL makes up from fingers are left out: the fingers count themselves.
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return false;
            mouseHeld_ = true;
            mouseStart_ = {double(event.button.x), double(event.button.y)};
            touch = touchAt(Phase::began, mouseStart_, mouseStart_, kMouse);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (!mouseHeld_ || event.motion.which == SDL_TOUCH_MOUSEID) return false;
            touch = touchAt(Phase::moved, {double(event.motion.x), double(event.motion.y)}, mouseStart_, kMouse);
            return true;
        case SDL_MOUSEBUTTONUP:
            // Letting go of another button while the left one is held does not end the touch.
            if (!mouseHeld_ || event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
                return false;
            mouseHeld_ = false;
            touch = touchAt(Phase::ended, {double(event.button.x), double(event.button.y)}, mouseStart_, kMouse);
            return true;

        // Finger positions come normalised over the letterboxed field.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Point at{event.tfinger.x * kFieldWidth, event.tfinger.y * kFieldHeight};
            if (event.type == SDL_FINGERDOWN) {
                // Erasing also has to come before the number is chosen, or the stale entry would
                // still hold its own: a lone finger 1 pressed again would become 2.
                fingers_.erase(event.tfinger.fingerId);  // in case its lift was never seen
                const Finger finger{at, freeFingerNumber()};
                fingers_[event.tfinger.fingerId] = finger;
                touch = touchAt(Phase::began, at, at, finger.number);
                return true;
            }
            auto finger = fingers_.find(event.tfinger.fingerId);
            if (finger == fingers_.end()) return false;
            touch = touchAt(event.type == SDL_FINGERUP ? Phase::ended : Phase::moved, at, finger->second.start,
                            finger->second.number);
            // The entry goes only after its start and number have been read, since erasing it
            // invalidates the iterator. Its number is then free for the next finger.
            if (event.type == SDL_FINGERUP) fingers_.erase(finger);
            return true;
        }
        default: return false;
    }
}

}  // namespace bw
