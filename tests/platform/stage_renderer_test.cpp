#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <functional>

#include "engine_fixture.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/settings.h"

namespace bw {
namespace {

using test::EngineTest;

// Frames in stripes, side by side: a solid one covers fully; a rimmed one fully inside, partly on
// its rim, and not at all in its corners.
void saveFrames(const std::string& file, std::initializer_list<bool> rimmed, int w = 20, int h = 20, int rim = 2) {
    const int width = w * static_cast<int>(rimmed.size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < width; ++x) {
            const int frameX = x % w;
            const bool rimX = frameX < rim || frameX >= w - rim, rimY = y < rim || y >= h - rim;
            const Uint8 alpha = !rimmed.begin()[x / w] ? 255 : rimX && rimY ? 0 : rimX || rimY ? 100 : 255;
            const Uint8 stripe = static_cast<Uint8>(x * 12 + y * 3);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, stripe, 200, 60, alpha);
        }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// A soft edge, mostly clear: a block of 16 columns holding every alpha once, rising by 16 from
// column to column, whose first column is barely there (alpha 0 to 15).
void saveSoftEdge(const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 200; ++x) {
            const Uint8 alpha = x >= 100 && x < 116 ? Uint8(16 * (x - 100) + y) : 0;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 250, 240, 230, alpha);
        }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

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
    // The field drawn again copy by copy, each object's whole texture (a sprite's frame) at its
    // own place.
    SDL_Surface* drawnCopyByCopy() {
        SDL_Surface* copies = SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, field->format->format);
        SDL_Renderer* plain = SDL_CreateSoftwareRenderer(copies);
        SDL_SetRenderDrawColor(plain, 0, 0, 0, 255);
        SDL_RenderClear(plain);
        for (std::uint32_t id : run->stage.order()) {
            const DisplayObject& o = run->stage.at(id);
            if (!o.visible) continue;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(plain, run->assets.image(o.source, o.name).get());
            SDL_Rect frame{};
            if (o.sheet) {
                const FrameRect f = frameRect(o.sheet->layout, run->stage.handleOf(id).frame());
                frame = {int(f.x), int(f.y), int(f.w), int(f.h)};
            }
            const float w = static_cast<float>(o.width * o.xScale), h = static_cast<float>(o.height * o.yScale);
            const SDL_FRect place{static_cast<float>(o.x) - w / 2, static_cast<float>(o.y) - h / 2, w, h};
            SDL_RenderCopyExF(plain, texture, o.sheet ? &frame : nullptr, &place, o.rotation, nullptr, SDL_FLIP_NONE);
            SDL_RenderFlush(plain);
            SDL_DestroyTexture(texture);
        }
        SDL_DestroyRenderer(plain);
        return copies;
    }
    // Draws the stage, and counts the rows of the field that differ from drawing every copy whole.
    int rowsDifferingFromCopyByCopy() {
        drawer->draw(run->stage);
        SDL_Surface* expected = drawnCopyByCopy();
        int rows = 0;
        for (int y = 0; y < kFieldHeight; ++y)
            rows += std::memcmp(static_cast<Uint8*>(field->pixels) + y * field->pitch,
                                static_cast<Uint8*>(expected->pixels) + y * expected->pitch, kFieldWidth * 4) != 0;
        SDL_FreeSurface(expected);
        return rows;
    }
    bool painted(int x, int y) const {
        return static_cast<const Uint32*>(field->pixels)[y * field->pitch / 4 + x] !=
               SDL_MapRGB(field->format, 0, 0, 0);
    }

    // "rimmed.png", one rimmed frame; "frames.png", a sheet of a solid frame and a rimmed one;
    // "rings.png", a sheet of two large frames with a thin rim, whose copies drawn over are drawn
    // in parts; and "soft.png", a soft edge, drawn in parts too. `frames` shows a sheet's frames,
    // one sequence a frame.
    void saveStripedImages() {
        saveFrames(test::testAssetDir() + "/rimmed.png", {true});
        saveFrames(test::testAssetDir() + "/frames.png", {false, true});
        saveFrames(test::testAssetDir() + "/rings.png", {true, true}, 120, 60, 1);
        saveSoftEdge(test::testAssetDir() + "/soft.png");
    }
    std::shared_ptr<const Sheet> sheetOf(const std::string& file) const {
        return file == "rings.png" ? std::make_shared<const Sheet>(Sheet{file, {120, 60, 2, 240, 60}})
                                   : std::make_shared<const Sheet>(Sheet{file, {20, 20, 2, 40, 20}});
    }

    SDL_Surface* field = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<StageRenderer> drawer;
    const std::shared_ptr<const SequenceList> frames =
        std::make_shared<const SequenceList>(SequenceList{{"first", {1}, 100, 0}, {"second", {2}, 100, 0}});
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

// Copies drawn over by identical later ones, with others between, turned a hair or scaled, two
// frames of one sheet in one place, and large ones drawn in parts, reaching past the field's
// edges: the field comes out as drawing every copy whole makes it, to the last bit.
TEST_F(StageRendererTest, CopiesDrawnOverLaterLeaveTheFieldAsDrawingEveryCopy) {
    saveStripedImages();
    const struct {
        const char* file;  // of the sheet, for a sprite
        double x, y, rotation, scale;
        const char* frame = nullptr;  // the sequence a sprite shows
    } copies[] = {
        {"rimmed.png", 50.5, 50, 0, 1},
        {"box10x10.png", 57, 55, 0, 1},
        {"rimmed.png", 50.5, 50, 0, 1},
        {"rimmed.png", 50.5, 50, 0.0003, 1},
        {"box10x10.png", 44, 42, 0, 1},
        {"rimmed.png", 50.5, 50, 0.0003, 1},
        {"rimmed.png", 51.5, 50, 0, 1},
        {"box40x20.png", 100, 100, 0, 1},
        {"box40x20.png", 100, 100, 0, 1},
        {"rimmed.png", 125, 84, 0, 1},
        {"rimmed.png", 125, 84, 30, 1},
        {"rimmed.png", 120.25, 80, 0, 1.5},
        {"rimmed.png", 120.25, 80, 0, 1.5},
        {"rimmed.png", 125, 84, 30, 1},
        {"rimmed.png", 120.25, 80.5, 0, 1.5},
        {"frames.png", 160, 150, 0, 1, "first"},
        {"frames.png", 160, 150, 0, 1, "second"},
        {"frames.png", 200.5, 150, 0.0003, 1, "first"},
        {"frames.png", 200.5, 150, 0.0003, 1, "second"},
        {"rings.png", 240, 160, 0, 1},
        {"box40x20.png", 130, 140, 0, 1},
        {"rings.png", 240, 160, 0, 1},
        {"rings.png", 100, 300, 0, 1},
        {"rings.png", 100, 300, 0, 1},
        {"rings.png", 20, 200, 0, 1},
        {"rings.png", 20, 200, 0, 1},
        {"rings.png", 420, 60, 0, 1, "second"},
        {"box10x10.png", 482, 60, 0, 1},
        {"rings.png", 420, 60, 0, 1, "second"},
        {"rings.png", 400.5, 240, 0, 1, "first"},
        {"rings.png", 400.5, 240, 0, 1, "first"},
        {"rings.png", 20.5, 200.5, 0, 1},
        {"rings.png", 20.5, 200.5, 0, 1},
        {"rings.png", 300.25, -20.75, 0, 1, "second"},
        {"rings.png", 300.25, -20.75, 0, 1, "second"},
        {"soft.png", 240.5, 290, 0, 1},
        {"soft.png", 240.5, 290, 0, 1},
        {"soft.png", 250, 270.5, 0.0003, 1},
        {"soft.png", 250, 270.5, 0.0003, 1},
    };
    for (const auto& c : copies) {
        Obj copy = c.frame ? run->stage.newSprite("copy", sheetOf(c.file), frames, c.x, c.y)
                           : run->stage.newImage("copy", c.file, c.x, c.y);
        if (c.frame) copy.setSequence(c.frame);
        copy.setRotation(c.rotation);
        copy.scale(c.scale, c.scale);
    }
    EXPECT_EQ(rowsDifferingFromCopyByCopy(), 0);
}

// Turned copies drawn again in later drawings, some as they were, some moved by a fraction of a
// pixel, turned a hair more, showing another frame, or shown again after a drawing without them:
// each drawing comes out as drawing every copy whole makes it, to the last bit.
TEST_F(StageRendererTest, TurnedCopiesDrawnAgainLaterLeaveTheFieldAsDrawingEveryCopy) {
    saveStripedImages();
    Obj still = run->stage.newImage("still", "rimmed.png", 60.5, 45.25);
    Obj over = run->stage.newImage("over", "rimmed.png", 60.5, 45.25);  // draws over `still`
    Obj moving = run->stage.newImage("moving", "rimmed.png", 125, 84);
    Obj scaled = run->stage.newImage("scaled", "rimmed.png", 200.5, 100);
    Obj sprite = run->stage.newSprite("sprite", sheetOf("frames.png"), frames, 160, 150);
    Obj edge = run->stage.newImage("edge", "box40x20.png", 5.5, 318);
    Obj softHair = run->stage.newImage("soft, turned a hair", "soft.png", 300.5, 250.25);
    Obj softTurned = run->stage.newImage("soft, turned", "soft.png", 330, 200);
    for (auto [copy, rotation] : {std::pair{&still, 0.0004},
                                  {&over, 0.0004},
                                  {&moving, 30.0},
                                  {&scaled, -10.0},
                                  {&sprite, 0.0003},
                                  {&edge, 45.0},
                                  {&softHair, 0.0004},
                                  {&softTurned, 20.0}})
        copy->setRotation(rotation);
    scaled.scale(1.5, 1.5);
    sprite.setSequence("first");

    const struct {
        const char* what;
        std::function<void()> change;
    } drawings[] = {
        {"first", [] {}},
        {"again as it was", [] {}},
        {"moved a quarter pixel", [&] { moving.setX(125.25); }},
        {"turned a hair more", [&] { still.setRotation(0.0005); }},
        {"another frame", [&] { sprite.setSequence("second"); }},
        {"scaled a little more", [&] { scaled.scale(1.01, 1); }},
        {"hidden", [&] { moving.setVisible(false); }},
        {"shown again", [&] { moving.setVisible(true); }},
        {"moved past the edge", [&] { edge.setX(-5.5); }},
    };
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.what);
        drawing.change();
        EXPECT_EQ(rowsDifferingFromCopyByCopy(), 0);
    }
}

}  // namespace
}  // namespace bw
