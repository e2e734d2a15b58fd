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
    // A turned copy is kept from the second drawing that finds it lying still.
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
// drawing it costs no allocation beyond SDL's own turning of it.
TEST(SteadyDrawing, AMovingTurnedCopyCostsWhatSdlsOwnDrawingOfItCosts) {
    Engine engine(busyGameConfig());
    SoftwareCanvas canvas(engine.assets);
    Obj letter = engine.stage.newImage("g", "g.png", 70, 45.551);
    letter.setRotation(0.000414);
    const auto allocationsOfDrawing = [&] {
        const unsigned long start = allocationCount();
        canvas.draw(engine.stage);
        return allocationCount() - start;
    };
    for (int x = 71; x < 75; ++x) {
        letter.setX(x);
        canvas.draw(engine.stage);
    }
    letter.setX(80);
    const unsigned long moved = allocationsOfDrawing();
    letter.setVisible(false);
    const unsigned long without = allocationsOfDrawing();

    SDL_Surface* field = SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(field);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, engine.assets.image("g.png", "g").get());
    const DisplayObject& shown = engine.stage.at(letter.id());
    const auto w = static_cast<float>(shown.width), h = static_cast<float>(shown.height);
    const SDL_FRect place{80 - w / 2, static_cast<float>(45.551 - h / 2), w, h};
    const unsigned long start = allocationCount();
    SDL_RenderCopyExF(renderer, texture, nullptr, &place, 0.000414, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
    const unsigned long sdlOwn = allocationCount() - start;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(field);
    EXPECT_LE(moved - without, sdlOwn);
}

}  // namespace
}  // namespace bw::test
