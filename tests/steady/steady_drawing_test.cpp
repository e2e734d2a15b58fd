// Drawing the field again costs what changed, not what has piled up: copies that lie still
// turned, as the GAME OVER letters of earlier game overs do, are drawn again without touching the
// heap for each of them. Every allocation of the whole process is counted.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "busy_game.h"
#include "platform/headless/software_canvas.h"

namespace bw::test {
namespace {

TEST(SteadyDrawing, StillTurnedCopiesAreDrawnAgainWithoutAllocatingForEach) {
    Engine engine(busyGameConfig());
    SoftwareCanvas canvas(engine.assets);
    const auto allocationsOfDrawingAgain = [&] {
        canvas.draw(engine.stage);
        const unsigned long start = allocationCount();
        canvas.draw(engine.stage);
        return allocationCount() - start;
    };
    // Letters as a game over leaves them, turned a hair, on top of one another.
    const auto addLetters = [&](int count) {
        for (int k = 0; k < count; ++k) engine.stage.newImage("g", "g.png", 70, 45.551).setRotation(0.000414);
    };
    addLetters(1);
    const unsigned long oneLetter = allocationsOfDrawingAgain();
    addLetters(150);
    EXPECT_EQ(allocationsOfDrawingAgain(), oneLetter);
}

}  // namespace
}  // namespace bw::test
