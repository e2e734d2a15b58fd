// Drawing the field again costs what changed, not what has piled up: copies that lie still
// turned, as the GAME OVER letters of earlier game overs do, are drawn again without touching the
// heap for each of them. Every allocation of the whole process is counted.
#include <gtest/gtest.h>

#include <SDL.h>

#include "allocation_counter.h"
#include "busy_game.h"
#include "platform/headless/software_canvas.h"
#include "platform/settings.h"

namespace bw::test {
namespace {

TEST(SteadyDrawing, StillTurnedCopiesAreDrawnAgainWithoutAllocatingForEach) {
    Engine engine(busyGameConfig());
    SoftwareCanvas canvas(engine.assets);
    // A turned copy is turned and kept when it is drawn in one place for the second time.
    const auto allocationsOfDrawingAgain = [&] {
        canvas.draw(engine.stage);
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

// A turned copy that moves, as a thrown apple or a falling letter does, is drawn by SDL itself:
// it costs what the same copy moving unturned costs, and SDL's own turning of it, no more.
TEST(SteadyDrawing, AMovingTurnedCopyCostsNoMoreThanSdlsOwnTurningOfIt) {
    Engine engine(busyGameConfig());
    SoftwareCanvas canvas(engine.assets);
    Obj letter = engine.stage.newImage("g", "g.png", 70, 45.551);
    // The allocations of a drawing in which the letter, turned so, has moved since the last one.
    const auto allocationsOfMovedDrawing = [&](double rotation) {
        letter.setRotation(rotation);
        for (int x = 71; x < 76; ++x) {
            letter.setX(x);
            canvas.draw(engine.stage);
        }
        letter.setX(80);
        const unsigned long start = allocationCount();
        canvas.draw(engine.stage);
        return long(allocationCount() - start);
    };
    const long turning = allocationsOfMovedDrawing(0.000414) - allocationsOfMovedDrawing(0);

    SDL_Surface* field = SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(field);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, engine.assets.image("g.png", "g").get());
    const DisplayObject& shown = engine.stage.at(letter.id());
    const auto w = static_cast<float>(shown.width), h = static_cast<float>(shown.height);
    const SDL_FRect place{80 - w / 2, static_cast<float>(45.551 - h / 2), w, h};
    const auto allocationsOfSdlsCopy = [&](double rotation) {
        const unsigned long start = allocationCount();
        SDL_RenderCopyExF(renderer, texture, nullptr, &place, rotation, nullptr, SDL_FLIP_NONE);
        SDL_RenderFlush(renderer);
        return long(allocationCount() - start);
    };
    const long sdlsTurning = allocationsOfSdlsCopy(0.000414) - allocationsOfSdlsCopy(0);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(field);
    EXPECT_LE(turning, sdlsTurning);
}

}  // namespace
}  // namespace bw::test
