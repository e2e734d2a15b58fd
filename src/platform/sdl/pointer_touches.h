#pragma once
// Turns the mouse (while its button is held) and fingers into touches in field coordinates.
#include <SDL.h>

#include <map>

#include "platform/display_object.h"

namespace bw {

class PointerTouches {
public:
    // Fills `touch` and returns true when the event is part of a touch.
    bool translate(const SDL_Event& event, TouchEvent& touch);

private:
    struct Point {
        double x = 0, y = 0;
    };
    TouchEvent touchAt(Phase phase, Point at, Point start) const;

    bool mouseHeld_ = false;
    Point mouseStart_;
    std::map<SDL_FingerID, Point> fingerStarts_;
};

}  // namespace bw
