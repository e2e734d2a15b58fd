#include "platform/sdl/image_store.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>
#include <memory>

#include "engine_fixture.h"
#include "platform/assets.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/settings.h"

namespace bw {
namespace {

using test::EngineTest;

// An image of the tests' folder, each pixel of one colour and the alpha its place gives.
void saveImage(const std::string& file, int w, int h, SDL_Color colour, const std::function<Uint8(int, int)>& alphaAt) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(image->pixels)[y * image->pitch / 4 + x] =
                SDL_MapRGBA(image->format, colour.r, colour.g, colour.b, alphaAt(x, y));
    IMG_SavePNG(image, (test::testAssetDir() + "/" + file).c_str());
    SDL_FreeSurface(image);
}

// The field as a StageRenderer of its own draws it with SDL's software renderer.
struct DrawnField {
    explicit DrawnField(Assets& assets)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          drawer(std::make_unique<StageRenderer>(renderer, assets)) {}
    ~DrawnField() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool operator==(const DrawnField& other) const {
        for (int y = 0; y < kFieldHeight; ++y)
            if (std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                            static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch,
                            kFieldWidth * 4) != 0)
                return false;
        return true;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<StageRenderer> drawer;
};

class ImageStoreTest : public EngineTest {};

// A checkerboard of opaque and clear pixels, the most rectangles of opaque pixels an image can
// have, keeps a bit a pixel of them.
TEST_F(ImageStoreTest, TheOpaquePixelsOfACheckerboardKeepABitAPixel) {
    saveImage("checker.png", 64, 64, {90, 50, 30, 255}, [](int x, int y) { return (x + y) % 2 ? 255 : 0; });
    ImageStore store(run->assets, nullptr);
    const OpaquePixels& opaque = store.image("checker.png", "it").opaque;
    EXPECT_LE(opaque.bytes(), 64 * 64 / 8 + 64);
}

// What a sheet's first drawing made of it is all that is drawn of it later, however its file
// changes on disk: the partly covering copy of a copy drawn over and the opaque pixels of a
// frame first shown later come from the picture the texture came from.
TEST_F(ImageStoreTest, AFileChangedAfterItsFirstDrawingDrawsAsBefore) {
    const auto seeThrough = [](int, int) -> Uint8 { return 100; };
    const auto opaque = [](int, int) -> Uint8 { return 255; };
    saveImage("panes.png", 40, 20, {200, 80, 40, 255}, seeThrough);
    auto sheet = std::make_shared<const Sheet>(Sheet{"panes.png", {20, 20, 2, 40, 20}});
    auto sequences =
        std::make_shared<const SequenceList>(SequenceList{{"first", {1}, 100, 0}, {"second", {2}, 100, 0}});
    // The older text shows through the panes, so the newer one over it shrinks to stand apart.
    run->stage.newText("old", "1234", 338, 132, 21);
    Obj pane = run->stage.newSprite("pane", sheet, sequences, 338, 132);
    Obj again = run->stage.newSprite("again", sheet, sequences, 338, 132);
    run->stage.newText("new", "ouch!!", 350, 140, 21);
    for (Obj sprite : {pane, again}) sprite.scale(4, 3);
    again.setVisible(false);

    DrawnField changed(run->assets);
    changed.drawer->draw(run->stage);
    saveImage("panes.png", 40, 20, {40, 80, 200, 255}, opaque);
    for (Obj sprite : {pane, again}) sprite.setSequence("second");
    again.setVisible(true);  // drawn over the first pane, identically
    changed.drawer->draw(run->stage);

    saveImage("panes.png", 40, 20, {200, 80, 40, 255}, seeThrough);
    DrawnField unchanged(run->assets);
    unchanged.drawer->draw(run->stage);
    EXPECT_TRUE(changed == unchanged);
}

}  // namespace
}  // namespace bw
