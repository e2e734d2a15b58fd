#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "text_layout_check.h"

namespace bw {
namespace {

using test::EngineTest;

struct Line {
    const char* text;
    double x, y;
    int size;
};

// Texts as the game places them, and whether each is drawn at its own size.
struct LayoutCase {
    const char* what;
    std::vector<Line> lines;
    std::vector<bool> keepsSize;
};

const LayoutCase kCases[] = {
    {"a line that fits", {{"Go!", 35, 280, 21}}, {true}},
    {"a line wider than the field", {{"tap on 'Tansy' to make her jump", 245, 36, 33}}, {false}},
    {"a line past one edge", {{"from left to right", 75, 95, 24}}, {false}},
    {"lines closer than their height",
     {{"anywhere on the blinking part", 240, 20, 25},
      {"of the screen,swipe from right", 240, 40, 25},
      {"to left to throw an apple", 240, 60, 25}},
     {false, false, false}},
    {"lines set far enough apart", {{"score", 100, 100, 18}, {"lives", 100, 130, 18}}, {true, true}},
    {"a line out of view on purpose", {{"tap on 'Tansy' to make her jump", -300, 36, 33}}, {true}},
    {"a line entering from the right", {{"ouch!!", 520, 150, 52}}, {true}},
};

class TextLayoutTest : public EngineTest {
protected:
    TextLayout layout{run->assets};
};

// Whatever the game asks for, the drawing stays inside the field and apart; the objects keep
// the game's values.
TEST_F(TextLayoutTest, TextsAreDrawnInsideTheFieldAndApartAtTheGamesPlaces) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        run->stage.clear();
        std::vector<Obj> texts;
        for (const Line& l : c.lines) texts.push_back(run->stage.newText("t", l.text, l.x, l.y, l.size));
        std::vector<double> widths;
        for (const Obj& t : texts) widths.push_back(t.width());

        EXPECT_EQ(test::textLayoutFaults(run->stage, layout), std::vector<std::string>{});
        const std::vector<PlacedText>& placed = layout.layOut(run->stage);
        ASSERT_EQ(placed.size(), c.lines.size());
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_EQ(placed[k].shrink == 1, c.keepsSize[k]) << c.lines[k].text;
            EXPECT_EQ(texts[k].x(), c.lines[k].x);
            EXPECT_EQ(texts[k].y(), c.lines[k].y);
            EXPECT_EQ(texts[k].width(), widths[k]);
            EXPECT_EQ(texts[k].get()->fontSize, c.lines[k].size);
            EXPECT_EQ(texts[k].xScale(), 1);
            // shrunk around its own centre
            EXPECT_NEAR((placed[k].drawn.left + placed[k].drawn.right) / 2, c.lines[k].x, c.lines[k].size);
        }
        // The lines of one paragraph keep one size.
        for (const PlacedText& p : placed) EXPECT_EQ(p.shrink, placed.front().shrink);
    }
}

// A text under a screen drawn later is not shown, so the lines of that screen do not make
// way for it; uncovered, they do.
TEST_F(TextLayoutTest, ATextUnderALaterScreenDoesNotShrinkTheScreensLines) {
    run->stage.newText("hud", "12345", 240, 108, 18);
    Obj screen = box("screen", 240, 160);
    screen.scale(12, 16);
    run->stage.newText("line", "This is 'Tansy', a sweets lover.", 240, 100, 21);
    for (bool covered : {true, false}) {
        SCOPED_TRACE(covered);
        screen.setVisible(covered);
        const std::vector<PlacedText>& placed = layout.layOut(run->stage);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].shown, !covered);
        EXPECT_EQ(placed[1].shrink == 1, covered);
        EXPECT_EQ(test::textLayoutFaults(run->stage, layout), std::vector<std::string>{});
    }
}

// An image of the tests' folder, its pixels' alpha given by where they lie.
template <class Alpha> void makeImage(const std::string& file, int w, int h, Alpha alphaAt) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(image->pixels)[y * image->pitch / 4 + x] =
                SDL_MapRGBA(image->format, 90, 50, 30, static_cast<Uint8>(alphaAt(x, y)));
    IMG_SavePNG(image, (test::testAssetDir() + "/" + file).c_str());
    SDL_FreeSurface(image);
}

// Tiles drawn after a text hide it when their opaque pixels together cover it, whatever their
// seams; a text they hide does not make a later one over it shrink.
TEST_F(TextLayoutTest, TilesDrawnLaterHideATextTheyCoverTogether) {
    makeImage("tile.png", 40, 40, [](int, int) { return 255; });
    makeImage("glass.png", 40, 40, [](int, int) { return 200; });
    makeImage("rounded.png", 40, 40, [](int x, int y) { return (x < 3 || x > 36) && (y < 3 || y > 36) ? 0 : 255; });
    makeImage("window.png", 40, 40, [](int x, int y) { return x >= 15 && x < 25 && y >= 15 && y < 25 ? 0 : 255; });
    makeImage("checker.png", 40, 40, [](int x, int y) { return (x + y) % 2 ? 255 : 0; });
    makeImage("checker-inverse.png", 40, 40, [](int x, int y) { return (x + y) % 2 ? 0 : 255; });
    struct Tile {
        const char* file;
        double x, y;
        double xScale = 1;
    };
    struct CoverCase {
        const char* what;
        std::vector<Tile> tiles;  // 40 x 40, drawn after the text
        bool hidden;
    };
    // The text's ink lies within 310..367 x 124..140.
    const CoverCase cases[] = {
        {"two side by side, the seam under its middle", {{"tile.png", 320, 132}, {"tile.png", 360, 132}}, true},
        {"one of them alone", {{"tile.png", 320, 132}}, false},
        {"two with a gap under its middle", {{"tile.png", 318, 132}, {"tile.png", 362, 132}}, false},
        {"four around its centre",
         {{"tile.png", 320, 112}, {"tile.png", 360, 112}, {"tile.png", 320, 152}, {"tile.png", 360, 152}},
         true},
        {"four with a gap between the rows",
         {{"tile.png", 320, 110}, {"tile.png", 360, 110}, {"tile.png", 320, 155}, {"tile.png", 360, 155}},
         false},
        {"two with see-through corners beyond it", {{"rounded.png", 320, 132}, {"rounded.png", 360, 132}}, true},
        {"a see-through one", {{"glass.png", 338, 132, 2}}, false},
        {"one with a see-through hole under it", {{"window.png", 338, 132, 2}}, false},
        {"the see-through one under an opaque one", {{"tile.png", 338, 132, 2}, {"glass.png", 338, 132, 2}}, true},
        {"a checkerboard", {{"checker.png", 338, 132, 2}}, false},
        {"a checkerboard and its inverse", {{"checker.png", 338, 132, 2}, {"checker-inverse.png", 338, 132, 2}}, true},
        {"a checkerboard and its inverse a pixel aside",
         {{"checker.png", 338, 132, 2}, {"checker-inverse.png", 339, 132, 2}},
         false},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        run->stage.clear();
        run->stage.newText("old", "1234", 338, 132, 21);
        for (const Tile& t : c.tiles) run->stage.newImage("tile", t.file, t.x, t.y).scale(t.xScale, 1);
        run->stage.newText("new", "ouch!!", 350, 140, 21);
        const std::vector<PlacedText>& placed = layout.layOut(run->stage);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0].shown, !c.hidden);
        EXPECT_EQ(placed[1].shrink == 1, c.hidden);
        EXPECT_EQ(test::textLayoutFaults(run->stage, layout), std::vector<std::string>{});
    }
}

// A sprite hides a text by the opaque pixels of the frame it shows.
TEST_F(TextLayoutTest, ASpriteHidesATextByItsFramesOpaquePixels) {
    makeImage("two-frames.png", 80, 40, [](int x, int) { return x < 40 ? 255 : 200; });
    auto sheet = std::make_shared<const Sheet>(Sheet{"two-frames.png", {40, 40, 2, 80, 40}});
    auto sequences =
        std::make_shared<const SequenceList>(SequenceList{{"solid", {1}, 100, 0}, {"see-through", {2}, 100, 0}});
    run->stage.newText("old", "1234", 338, 132, 21);
    Obj sprite = run->stage.newSprite("sprite", sheet, sequences, 338, 132);
    sprite.scale(2, 1);
    for (const char* sequence : {"solid", "see-through"}) {
        SCOPED_TRACE(sequence);
        sprite.setSequence(sequence);
        EXPECT_EQ(layout.layOut(run->stage).front().shown, sequence != std::string("solid"));
    }
}

// Texts with one centre, as each game over leaves its score where the last one's lies: no
// shrink could set them apart, so the newest keeps its size and each earlier one is drawn
// under the next, as small as it must be to lie within it.
TEST_F(TextLayoutTest, TheNewestOfTextsWithOneCentreKeepsItsSize) {
    const std::vector<std::vector<const char*>> cases = {
        {"12", "34"},
        {"12345", "7"},
        {"7", "12345"},
        {"5", "12345", "88"},
    };
    for (const std::vector<const char*>& strings : cases) {
        SCOPED_TRACE(strings.front());
        run->stage.clear();
        for (const char* s : strings) run->stage.newText("score", s, 338, 132, 21);
        const std::vector<PlacedText>& placed = layout.layOut(run->stage);
        ASSERT_EQ(placed.size(), strings.size());
        EXPECT_TRUE(placed.back().shown);
        EXPECT_EQ(placed.back().shrink, 1);
        for (std::size_t k = 0; k + 1 < placed.size(); ++k) {
            const Box& drawn = placed[k].drawn;
            const Box& next = placed[k + 1].drawn;
            EXPECT_FALSE(placed[k].shown) << strings[k];
            EXPECT_GT(placed[k].shrink, 0) << strings[k];
            EXPECT_TRUE(drawn.left >= next.left && drawn.right <= next.right && drawn.top >= next.top &&
                        drawn.bottom <= next.bottom)
                << strings[k];
        }
        EXPECT_EQ(test::textLayoutFaults(run->stage, layout), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace bw
