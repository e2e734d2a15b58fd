#pragma once
// Turns the mouse (while its button is held) and fingers into touches in field coordinates. The
// mouse is finger 0; a finger that goes down takes the lowest number from 1 up that no finger
// down holds, so the numbers stay as few as the fingers.
#include <SDL.h>

#include <map>

#include "platform/display_object.h"

namespace bw {

class PointerTouches {
public:
    // Fills `touch` and returns true when the event is part of a touch.
    bool translate(const SDL_Event& event, TouchEvent& touch);

    static constexpr int kMouse = 0;  // the mouse's finger number

private:
    struct Point {
        double x = 0, y = 0;
    };
    TouchEvent touchAt(Phase phase, Point at, Point start, int finger) const;

    struct Finger {
        Point start;
        int number = 0;
    };
    int freeFingerNumber() const;

    bool mouseHeld_ = false;
    Point mouseStart_;
    std::map<SDL_FingerID, Finger> fingers_;  // the fingers down
};

}  // namespace bw
