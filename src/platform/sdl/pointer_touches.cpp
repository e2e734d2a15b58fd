#include "platform/sdl/pointer_touches.h"

#include "platform/settings.h"

namespace bw {

TouchEvent PointerTouches::touchAt(Phase phase, Point at, Point start) const {
    return {phase, at.x, at.y, start.x, start.y};
}

bool PointerTouches::translate(const SDL_Event& event, TouchEvent& touch) {
    switch (event.type) {
    // With a logical size set, SDL already gives mouse positions in field coordinates.
    // Mouse events that SDL makes up from fingers are left out: the fingers count themselves.
    case SDL_MOUSEBUTTONDOWN: {
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return false;
        mouseHeld_ = true;
        mouseStart_ = {double(event.button.x), double(event.button.y)};
        touch = touchAt(Phase::began, mouseStart_, mouseStart_);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (!mouseHeld_ || event.motion.which == SDL_TOUCH_MOUSEID) return false;
        touch = touchAt(Phase::moved, {double(event.motion.x), double(event.motion.y)}, mouseStart_);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (!mouseHeld_ || event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
            return false;
        mouseHeld_ = false;
        touch = touchAt(Phase::ended, {double(event.button.x), double(event.button.y)}, mouseStart_);
        return true;

    // Finger positions come normalised over the letterboxed field.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Point at{event.tfinger.x * kFieldWidth, event.tfinger.y * kFieldHeight};
        if (event.type == SDL_FINGERDOWN) {
            fingerStarts_[event.tfinger.fingerId] = at;
            touch = touchAt(Phase::began, at, at);
            return true;
        }
        auto start = fingerStarts_.find(event.tfinger.fingerId);
        if (start == fingerStarts_.end()) return false;
        touch = touchAt(event.type == SDL_FINGERUP ? Phase::ended : Phase::moved, at, start->second);
        if (event.type == SDL_FINGERUP) fingerStarts_.erase(start);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace bw
