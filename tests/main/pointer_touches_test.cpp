/*
 * Sends hand-made SDL mouse and finger events through PointerTouches and checks which of them
 * become touches, and with what position, start and finger number. mouse() and finger() build the
 * events, and one table lists them in the order they arrive. The translator remembers what is held
 * down between calls, so the steps form a single story: moving, removing or adding a row changes
 * what later rows should expect.
 */
#include <gtest/gtest.h>

#include "platform/sdl/pointer_touches.h"

namespace bw {
namespace {

// SDL_Event is a union, so the fields must be set in the member that belongs to the type: motion
// for a move, button for a press or release.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1. The table expects them scaled
// to a 480 x 320 field, so (0.5, 0.25) becomes (240, 80).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The mouse is finger 0; each finger down takes the lowest number from 1 that no finger down holds.
TEST(PointerTouches, MouseWhileHeldAndEachFingerMakeTouchesFromTheirOwnStart) {
    struct Step {
        SDL_Event event;
        // What translate() should return; where it is false, the fields after it are fillers that
        // are not compared.
        bool touches;
        Phase phase;
        double x, y, xStart, yStart;
        int finger;
    };
    // SDL's finger ids 7 and 3 become fingers 1 and 2. Once 7 lifts, id 8 gets number 1 while id 3
    // keeps 2 to its end.
    const Step steps[] = {
        {mouse(SDL_MOUSEMOTION, 5, 5), false, {}, 0, 0, 0, 0, 0},  // no button held
        {mouse(SDL_MOUSEBUTTONDOWN, 100, 50), true, Phase::began, 100, 50, 100, 50, 0},
        {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), true, Phase::began, 240, 80, 240, 80, 1},
        {mouse(SDL_MOUSEMOTION, 150, 60), true, Phase::moved, 150, 60, 100, 50, 0},
        {mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID), false, {}, 0, 0, 0, 0, 0},  // made up from a finger
        {finger(SDL_FINGERDOWN, 3, 0.0f, 0.0f), true, Phase::began, 0, 0, 0, 0, 2},
        {finger(SDL_FINGERMOTION, 7, 0.25f, 0.25f), true, Phase::moved, 120, 80, 240, 80, 1},
        {finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), false, {}, 0, 0, 0, 0, 0},  // never went down
        {mouse(SDL_MOUSEBUTTONUP, 200, 70), true, Phase::ended, 200, 70, 100, 50, 0},
        {mouse(SDL_MOUSEMOTION, 210, 70), false, {}, 0, 0, 0, 0, 0},
        {finger(SDL_FINGERUP, 7, 0.0f, 1.0f), true, Phase::ended, 0, 320, 240, 80, 1},
        {finger(SDL_FINGERUP, 7, 0.0f, 1.0f), false, {}, 0, 0, 0, 0, 0},
        {finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), true, Phase::began, 240, 160, 240, 160, 1},  // 1 is free again
        {finger(SDL_FINGERUP, 3, 0.5f, 0.5f), true, Phase::ended, 240, 160, 0, 0, 2},
    };
    PointerTouches pointer;
    int i = 0;
    for (const Step& step : steps) {
        TouchEvent touch;
        // Stops at the first wrong answer, as the touch may then be unfilled and the later steps
        // build on this one.
        ASSERT_EQ(pointer.translate(step.event, touch), step.touches) << "step " << i;
        if (step.touches) {
            EXPECT_EQ(touch.phase, step.phase) << "step " << i;
            EXPECT_EQ(touch.x, step.x) << "step " << i;
            EXPECT_EQ(touch.y, step.y) << "step " << i;
            EXPECT_EQ(touch.xStart, step.xStart) << "step " << i;
            EXPECT_EQ(touch.yStart, step.yStart) << "step " << i;
            EXPECT_EQ(touch.finger, step.finger) << "step " << i;
        }
        ++i;
    }
}

}  // namespace
}  // namespace bw
