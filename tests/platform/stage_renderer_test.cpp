#include <gtest/gtest.h>

#include <SDL.h>

#include "engine_fixture.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/settings.h"

namespace bw {
namespace {

using test::EngineTest;

// The field drawn by SDL's software renderer into a surface the test can read.
class StageRendererTest : public EngineTest {
protected:
    StageRendererTest() {
        field = SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(field);
        drawer = std::make_unique<StageRenderer>(renderer, run->assets);
    }
    ~StageRendererTest() override {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(field);
    }
    bool painted(int x, int y) const {
        return static_cast<const Uint32*>(field->pixels)[y * field->pitch / 4 + x] !=
               SDL_MapRGB(field->format, 0, 0, 0);
    }

    SDL_Surface* field = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<StageRenderer> drawer;
};

// A copy whose edge reaches into the field is drawn there, turned or not; only one wholly off
// the field is left out.
TEST_F(StageRendererTest, ACopyReachingIntoTheFieldIsDrawnThere) {
    const struct {
        const char* what;
        double x, y, rotation;
        int seenX, seenY;  // a pixel of the field the 40 x 20 box paints
    } cases[] = {
        {"two columns past the left edge", -18, 160, 0, 1, 160},
        {"turned upright, two rows under the top", 240, -18, 90, 240, 1},
        {"turned upright, two rows over the bottom", 240, kFieldHeight + 18, 270, 240, kFieldHeight - 2},
        {"turned upright, two columns past the right edge", kFieldWidth + 8, 160, 90, kFieldWidth - 1, 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run->stage.clear();
        box("box", c.x, c.y).setRotation(c.rotation);
        drawer->draw(run->stage);
        EXPECT_TRUE(painted(c.seenX, c.seenY));
    }
}

}  // namespace
}  // namespace bw
