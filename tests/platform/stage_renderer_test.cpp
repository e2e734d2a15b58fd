#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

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
    // The field drawn again copy by copy, each object's whole texture at its own place.
    SDL_Surface* drawnCopyByCopy() {
        SDL_Surface* copies = SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, field->format->format);
        SDL_Renderer* plain = SDL_CreateSoftwareRenderer(copies);
        SDL_SetRenderDrawColor(plain, 0, 0, 0, 255);
        SDL_RenderClear(plain);
        for (std::uint32_t id : run->stage.order()) {
            const DisplayObject& o = run->stage.at(id);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(plain, run->assets.image(o.source, o.name).get());
            const float w = static_cast<float>(o.width * o.xScale), h = static_cast<float>(o.height * o.yScale);
            const SDL_FRect place{static_cast<float>(o.x) - w / 2, static_cast<float>(o.y) - h / 2, w, h};
            SDL_RenderCopyExF(plain, texture, nullptr, &place, o.rotation, nullptr, SDL_FLIP_NONE);
            SDL_RenderFlush(plain);
            SDL_DestroyTexture(texture);
        }
        SDL_DestroyRenderer(plain);
        return copies;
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

// A 20 x 20 image in stripes whose inside covers fully, its two-pixel rim partly, and its
// corners not at all.
void saveRimmedImage(const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool rimX = x < 2 || x >= 18, rimY = y < 2 || y >= 18;
            const Uint8 alpha = rimX && rimY ? 0 : rimX || rimY ? 100 : 255;
            const Uint8 stripe = static_cast<Uint8>(x * 12 + y * 3);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, stripe, 200, 60, alpha);
        }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// Copies drawn over by identical later ones, with others between, turned a hair or scaled: the
// field comes out as drawing every copy whole makes it, to the last bit.
TEST_F(StageRendererTest, CopiesDrawnOverLaterLeaveTheFieldAsDrawingEveryCopy) {
    saveRimmedImage(test::testAssetDir() + "/rimmed.png");
    const struct {
        const char* file;
        double x, y, rotation, scale;
    } copies[] = {
        {"rimmed.png", 50.5, 50, 0, 1},      {"box10x10.png", 57, 55, 0, 1},   {"rimmed.png", 50.5, 50, 0, 1},
        {"rimmed.png", 50.5, 50, 0.0003, 1}, {"box10x10.png", 44, 42, 0, 1},   {"rimmed.png", 50.5, 50, 0.0003, 1},
        {"rimmed.png", 51.5, 50, 0, 1},      {"box40x20.png", 100, 100, 0, 1}, {"box40x20.png", 100, 100, 0, 1},
        {"rimmed.png", 125, 84, 0, 1},       {"rimmed.png", 125, 84, 30, 1},   {"rimmed.png", 120.25, 80, 0, 1.5},
        {"rimmed.png", 120.25, 80, 0, 1.5},  {"rimmed.png", 125, 84, 30, 1},   {"rimmed.png", 120.25, 80.5, 0, 1.5},
    };
    for (const auto& c : copies) {
        Obj copy = run->stage.newImage("copy", c.file, c.x, c.y);
        copy.setRotation(c.rotation);
        copy.scale(c.scale, c.scale);
    }
    drawer->draw(run->stage);
    SDL_Surface* expected = drawnCopyByCopy();
    int rowsDiffering = 0;
    for (int y = 0; y < kFieldHeight; ++y)
        rowsDiffering += std::memcmp(static_cast<Uint8*>(field->pixels) + y * field->pitch,
                                     static_cast<Uint8*>(expected->pixels) + y * expected->pitch, kFieldWidth * 4) != 0;
    EXPECT_EQ(rowsDiffering, 0);
    SDL_FreeSurface(expected);
}

}  // namespace
}  // namespace bw
