// Checks the committed art against what the scenes need: every file they name
// exists and loads, has the size the layout rules assume, and sounds are audible.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/converted_sound.h"

namespace {

// The build must define the macro as a string. The code below adds the slash itself, so the path
// needs none at its end.
const std::string kDir = BRIMWOOD_ASSET_DIR;

// No picture has a negative size, so this cannot be mistaken for a real bound; the size test
// compares with it before using a bound.
constexpr int kAny = -1;

// Size rule of one image: inclusive bounds, kAny where the rule says nothing.
struct ImageRule {
    // File name inside kDir; the folder and manifest test looks for the same spelling.
    const char* name;
    int minW, maxW, minH, maxH;
    // Printed when a size check fails, so it should name the placement rule that the size upholds.
    const char* why;
};

constexpr ImageRule exact(const char* n, int w, int h, const char* why) { return {n, w, w, h, h, why}; }
constexpr ImageRule any(const char* n) { return {n, kAny, kAny, kAny, kAny, "placed by its centre only"}; }
// The limit itself is too wide. With 260 the widest picture allowed is 259: centred 130 left of
// the screen it reaches 129.5 to the right and stays out of sight.
constexpr ImageRule widthBelow(const char* n, int limit, const char* why) {
    return {n, kAny, limit - 1, kAny, kAny, why};
}

// Every image any scene names, with the size its placement rules need.
const ImageRule kImages[] = {
    // Sheets: grids of the sheet layouts.
    exact("fullsprs.png", 132, 413, "3 x 7 frames of 44 x 59"),
    exact("monster.png", 174, 192, "5 x 6 frames of 34.4 x 32"),
    exact("monstergn.png", 182, 231, "5 x 7 cells of 36.4 x 33"),
    exact("pinkattack.png", 120, 60, "8 x 4 frames of 15 x 15"),
    exact("greenattack.png", 120, 60, "8 x 4 frames of 15 x 15"),
    exact("pgspr.png", 236, 31, "two frames of 118 x 31"),
    exact("stepspr.png", 236, 31, "two frames of 118 x 31"),
    exact("conspr.png", 366, 36, "two frames of 183 x 36"),
    exact("plspr1.png", 282, 27, "two frames of 141 x 27"),
    exact("mmspr1.png", 282, 27, "two frames of 141 x 27"),
    exact("nexspr.png", 152, 27, "two frames of 76 x 27"),
    exact("ssaspr.png", 292, 107, "two frames of 146 x 107"),
    exact("stospr.png", 340, 76, "two frames of 170 x 76"),
    // World: widths the recycling steps and thresholds assume.
    {"background.png", 800, 800, 480, kAny, "copies 800 apart; centred at y 240 it must reach the top"},
    {"lineg.png", 176, 176, kAny, kAny, "ground tiles 176 apart"},
    {"linetop.png", 189, 189, 1, 12, "segments 189 apart; thin enough that the heroine rests at y 273 or more"},
    widthBelow("cloud1.png", 260, "re-placed 130 left of the screen"),
    widthBelow("cloud2.png", 260, "re-placed 130 left of the screen"),
    widthBelow("cloud3.png", 260, "re-placed 130 left of the screen"),
    widthBelow("cloud4.png", 260, "re-placed 130 left of the screen"),
    widthBelow("cloud5.png", 260, "re-placed 130 left of the screen"),
    widthBelow("tree1.png", 200, "re-placed 100 left of the screen"),
    widthBelow("tree2.png", 200, "re-placed 100 left of the screen"),
    widthBelow("tree3.png", 200, "re-placed 100 left of the screen"),
    widthBelow("wbody.png", 200, "re-placed 100 left of the screen"),
    widthBelow("wfan.png", 200, "re-placed 100 left of the screen"),
    widthBelow("tent.png", 200, "re-placed 100 left of the screen"),
    widthBelow("cicle.png", 200, "re-placed 100 left of the screen"),
    widthBelow("mount1.png", 400, "re-placed 200 left of the screen"),
    widthBelow("mount2.png", 400, "re-placed 200 left of the screen"),
    widthBelow("mount3.png", 400, "re-placed 200 left of the screen"),
    widthBelow("mount4.png", 400, "re-placed 200 left of the screen"),
    widthBelow("mount5.png", 400, "re-placed 200 left of the screen"),
    widthBelow("mount6.png", 400, "re-placed 200 left of the screen"),
    widthBelow("mount7.png", 400, "re-placed 200 left of the screen"),
    any("house1.png"),
    any("house2.png"),
    any("house3.png"),
    any("house4.png"),
    // Platforms carry lollipops 50 either side of the centre and a step block at +85.
    {"platform1.png", 180, kAny, 10, 40, "lollipops at +-50, step block at +85"},
    {"platform2.png", 180, kAny, 10, 40, "lollipops at +-50, step block at +85"},
    {"platform3.png", 180, kAny, 10, 40, "lollipops at +-50, step block at +85"},
    {"lol1.png", kAny, 99, kAny, kAny, "lollipops 100 apart must not overlap"},
    {"lol2.png", kAny, 99, kAny, kAny, "lollipops 100 apart must not overlap"},
    {"lol3.png", kAny, 99, kAny, kAny, "lollipops 100 apart must not overlap"},
    {"lol4.png", kAny, 99, kAny, kAny, "lollipops 100 apart must not overlap"},
    {"lol5.png", kAny, 99, kAny, kAny, "lollipops 100 apart must not overlap"},
    any("wascor.png"),
    any("icecream1.png"),
    any("icecream2.png"),
    any("adice.png"),
    any("icsee.png"),
    any("chocapple.png"),
    // The shop's stall reaches from x - 45 to x + 39 around the heroine.
    {"icshop.png", 84, kAny, 59, kAny, "the heroine (44 x 59) fits inside"},
    // HUD and hearts.
    {"hearti.png", kAny, 23, kAny, kAny, "hearts are laid 23 apart"},
    any("board.png"),
    any("score.png"),
    any("loliin.png"),
    any("iceind.png"),
    any("weaind.png"),
    any("heart.png"),
    // Title, story and tutorial.
    {"linio.png", 960, kAny, 480, kAny, "centred at (0, 80) it covers the whole 480 x 320 field"},
    {"bbli.png", 341, kAny, kAny, kAny, "centred at -170 part of it still shows"},
    {"al.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    {"cl.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    {"dl.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    {"gl.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    {"ll.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    {"nl.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    {"sl.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    {"yl.png", kAny, 48, kAny, 50, "title letters stand 48 apart, rows 50 apart"},
    // Game over: letter columns 45 apart above the shelf, SCORE letters 34 apart.
    {"suppo.png", 630, kAny, kAny, kAny, "centred at x 100 it reaches under x 70 to 415"},
    {"g.png", kAny, 45, kAny, kAny, "letter columns 45 apart"},
    {"a.png", kAny, 45, kAny, kAny, "letter columns 45 apart"},
    {"m.png", kAny, 45, kAny, kAny, "letter columns 45 apart"},
    {"e.png", kAny, 45, kAny, kAny, "letter columns 45 apart"},
    {"o.png", kAny, 45, kAny, kAny, "letter columns 45 apart"},
    {"v.png", kAny, 45, kAny, kAny, "letter columns 45 apart"},
    {"r.png", kAny, 45, kAny, kAny, "letter columns 45 apart"},
    {"sa.png", kAny, 34, kAny, kAny, "SCORE letters 34 apart"},
    {"ca.png", kAny, 34, kAny, kAny, "SCORE letters 34 apart"},
    {"oa.png", kAny, 34, kAny, kAny, "SCORE letters 34 apart"},
    {"ra.png", kAny, 34, kAny, kAny, "SCORE letters 34 apart"},
    {"ea.png", kAny, 34, kAny, kAny, "SCORE letters 34 apart"},
    any("chocolet.png"),
    // Prototype scenes.
    any("chocolate.png"),
    any("chocream.png"),
};

// Length limits in seconds, both inclusive, measured on the converted samples.
struct SoundRule {
    const char* name;
    double minSeconds, maxSeconds;
};

// Also the full list of sounds the folder may hold: an .mp3 there without a row here fails the
// folder test, and so does a row without a file.
const SoundRule kSounds[] = {
    {"menusound.mp3", 15, 31},  // looping menu tune
    {"gamesound.mp3", 15, 31},  // looping game tune
    {"socf.mp3", 0.05, 1.5},    // one touch-down
};

// Owns one loaded picture. The pointer is null when loading fails, which SDL_FreeSurface accepts,
// so a test must check s before reading through it. Copying is forbidden because two owners would
// free the same surface.
struct Surface {
    explicit Surface(const std::string& name) : s(IMG_Load((kDir + "/" + name).c_str())) {}
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    SDL_Surface* s;
};

// Needs x and y inside the picture and the surface locked by the caller. A format without an alpha
// channel reads as 255, so such a picture counts as opaque everywhere.
Uint8 alphaAt(SDL_Surface* s, int x, int y) {
    Uint32 pixel = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    // Pixels can be narrower than 4 bytes, so just their own bytes are copied into the zeroed
    // value; reading a whole Uint32 could run past the end of the last row.
    std::memcpy(&pixel, p, s->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a;
}

// Opaque pixels and a checksum of the rectangle, to tell frames apart.
struct Region {
    // Pixels with alpha above 128; fainter edges and shadows do not count as drawn.
    int opaque = 0;
    // Depends on the order of the bytes as well as their values; the unsigned product simply wraps
    // at 64 bits.
    Uint64 hash = 1469598103934665603ull;
};

// Cuts the rectangle off at the right and bottom edges of the picture, but x0 and y0 must not be
// negative. A rectangle with no pixels gives opaque 0 and the starting hash.
Region scan(SDL_Surface* s, int x0, int y0, int w, int h) {
    Region r;
    // SDL asks for the lock before pixels are read directly; it covers the calls to alphaAt too.
    SDL_LockSurface(s);
    for (int y = y0; y < y0 + h && y < s->h; ++y) {
        for (int x = x0; x < x0 + w && x < s->w; ++x) {
            // Rows are stepped by pitch, not by width times pixel size, because SDL may pad the
            // end of a row.
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            for (int b = 0; b < s->format->BytesPerPixel; ++b) r.hash = (r.hash ^ p[b]) * 1099511628211ull;
            if (alphaAt(s, x, y) > 128) ++r.opaque;
        }
    }
    SDL_UnlockSurface(s);
    return r;
}

class AssetTest : public ::testing::Test {
protected:
    // Starts SDL with no subsystem, so the tests need neither a window nor an audio device. A
    // failure here is fatal for the suite's setup.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
};

// A picture that fails to load ends the test at once, since the checks after it read the surface.
// A wrong size is only recorded, so one run can report several bad pictures.
TEST_F(AssetTest, EveryImageLoadsWithTheSizeItsRulesNeed) {
    for (const ImageRule& rule : kImages) {
        SCOPED_TRACE(rule.name);
        Surface img(rule.name);
        ASSERT_NE(img.s, nullptr) << IMG_GetError();
        if (rule.minW != kAny) {
            EXPECT_GE(img.s->w, rule.minW) << rule.why;
        }
        if (rule.maxW != kAny) {
            EXPECT_LE(img.s->w, rule.maxW) << rule.why;
        }
        if (rule.minH != kAny) {
            EXPECT_GE(img.s->h, rule.minH) << rule.why;
        }
        if (rule.maxH != kAny) {
            EXPECT_LE(img.s->h, rule.maxH) << rule.why;
        }
        // One sufficiently opaque pixel is enough here; sheets are tested frame by frame further
        // down.
        EXPECT_GT(scan(img.s, 0, 0, img.s->w, img.s->h).opaque, 0) << "picture is empty";
    }
}

// Comparing whole sets catches both directions: a named file that is missing and a picture or
// sound that no rule names. Adding art therefore takes a rule, the file and a manifest row
// together.
TEST_F(AssetTest, FolderHoldsExactlyTheNamedFilesAndTheManifestListsThem) {
    std::set<std::string> expected;
    for (const ImageRule& r : kImages) expected.insert(r.name);
    for (const SoundRule& r : kSounds) expected.insert(r.name);
    std::set<std::string> found;
    // Looks at the top level of the folder and does not descend into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(kDir)) {
        const std::string ext = entry.path().extension().string();
        // Other extensions are passed over, which lets MANIFEST.md lie in the same folder. The
        // comparison is case-sensitive: a name ending in .PNG would not be collected.
        if (ext == ".png" || ext == ".mp3") found.insert(entry.path().filename().string());
    }
    EXPECT_EQ(found, expected);
    std::ifstream manifest(kDir + "/MANIFEST.md");
    ASSERT_TRUE(manifest) << "MANIFEST.md missing";
    std::stringstream text;
    text << manifest.rdbuf();
    // The bars and spaces make the name match a whole table cell. Without them a.png would also be
    // found inside sa.png.
    for (const std::string& name : expected) EXPECT_NE(text.str().find("| " + name + " |"), std::string::npos) << name;
}

// The heroine rests on a top-line segment centred at y 310; the floor test
// needs her centre at 273 or lower down, with Box2D's skin of two polygon
// radii (0.01 m each at 30 points per metre) between the resting bodies.
TEST_F(AssetTest, HeroineStandingOnTheTopLinePassesTheFloorTest) {
    Surface line("linetop.png");
    ASSERT_NE(line.s, nullptr);
    const double skin = 2 * 0.01 * 30;
    // y grows downwards, so a thicker line lifts her to a smaller y. A height of 12, the most
    // kImages allows, gives 310 - 6 - 29.5 - 0.6 = 273.9 and passes; 14 would give 272.9 and fail.
    const double restY = 310 - line.s->h / 2.0 - 59 / 2.0 - skin;
    EXPECT_GE(restY, 273.0);
    // And inside the shop she must still count as on the floor (y at least 272).
    EXPECT_GE(restY, 243 + 29.0);
}

struct SheetRule {
    const char* name;
    // May be fractional, as with 34.4; the scan then keeps to the whole pixels inside a frame.
    double frameW, frameH;
    // Frames are numbered from 1. The count can be smaller than the grid: monstergn.png has 5 x 7
    // = 35 cells, but 31 must be drawn and the rest may stay blank.
    int frames;
    std::vector<std::vector<int>> sequences;  // frames of each sequence that must animate
};

// Frame sizes must agree with the exact picture sizes in kImages, because the column count is
// worked out from the picture's width.
const SheetRule kSheets[] = {
    {"fullsprs.png", 44, 59, 21, {{17, 18, 19, 20, 21}, {11, 12, 13, 14, 15, 16}}},
    {"monster.png", 34.4, 32, 30, {{1, 5, 10, 15, 20, 25, 30}}},
    {"monstergn.png", 36.4, 33, 31, {{1, 4, 8, 12, 16, 20, 24}}},
    {"pinkattack.png", 15, 15, 32, {{1, 2, 3, 4, 5}}},
    {"greenattack.png", 15, 15, 32, {{1, 2, 3, 4, 5}}},
    {"pgspr.png", 118, 31, 2, {{1, 2}}},
    {"stepspr.png", 118, 31, 2, {{1, 2}}},
    {"conspr.png", 183, 36, 2, {{1, 2}}},
    {"plspr1.png", 141, 27, 2, {{1, 2}}},
    {"mmspr1.png", 141, 27, 2, {{1, 2}}},
    {"nexspr.png", 76, 27, 2, {{1, 2}}},
    {"ssaspr.png", 146, 107, 2, {{1, 2}}},
    {"stospr.png", 170, 76, 2, {{1, 2}}},
};

TEST_F(AssetTest, SheetFramesAreDrawnAndAnimate) {
    for (const SheetRule& rule : kSheets) {
        SCOPED_TRACE(rule.name);
        Surface img(rule.name);
        ASSERT_NE(img.s, nullptr);
        // The small addition keeps a quotient that should be whole, such as 182 / 36.4 = 5, from
        // being cut to 4 by rounding. Spare pixels are dropped: 174 / 34.4 is about 5.06 and also
        // gives 5.
        const int columns = static_cast<int>(img.s->w / rule.frameW + 1e-6);
        // Turns a frame number into its rectangle, counting from 1 along the rows. In monster.png,
        // with 5 columns, frame 6 is the first of the second row, at left 0 and top 32.
        auto frame = [&](int k) {
            // Whole pixels inside the frame, whichever way its edges are rounded.
            const double left = ((k - 1) % columns) * rule.frameW, top = ((k - 1) / columns) * rule.frameH;
            // Frame 2 of monster.png runs from 34.4 to 68.8, so x0 is 35, x1 is 68 and 33 columns
            // are read. The pixels shared with its neighbours, 34 and 68, are left out.
            const int x0 = static_cast<int>(std::ceil(left)), x1 = static_cast<int>(std::floor(left + rule.frameW));
            return scan(img.s, x0, static_cast<int>(top), x1 - x0, static_cast<int>(rule.frameH));
        };
        // Asks for more than 20 opaque pixels, so a few stray dots do not pass for a drawn frame.
        for (int k = 1; k <= rule.frames; ++k) EXPECT_GT(frame(k).opaque, 20) << "frame " << k << " is empty";
        // Compares neighbours in playing order, not in sheet order: for monster.png that is 1 with
        // 5, then 5 with 10. Two equal neighbours would look like a pause in the movement.
        for (const auto& seq : rule.sequences)
            for (size_t i = 1; i < seq.size(); ++i)
                EXPECT_NE(frame(seq[i - 1]).hash, frame(seq[i]).hash)
                    << "frames " << seq[i - 1] << " and " << seq[i] << " look the same";
        // A frame edge that falls inside a pixel must not cut through a picture.
        if (std::fabs(rule.frameW - std::round(rule.frameW)) > 1e-6) {
            // Takes the inner edges alone; the outer left edge has no neighbouring frame.
            for (int c = 1; c < columns; ++c) {
                // The pixel column that the edge cuts: 34.4 falls in column 34 and 2 * 34.4 = 68.8
                // in column 68. It must be clear over the full height, or a strip of one frame
                // could show beside the next.
                const int x = static_cast<int>(std::floor(c * rule.frameW));
                EXPECT_EQ(scan(img.s, x, 0, 1, img.s->h).opaque, 0) << "column " << x;
            }
        }
    }
}

// As the window plays them: read and checked, then converted to the format their budget counts.
TEST_F(AssetTest, EverySoundPlaysAudibleSamplesOfItsLength) {
    for (const SoundRule& rule : kSounds) {
        SCOPED_TRACE(rule.name);
        // A new object for each sound, so nothing held by it carries over to the next file.
        bw::Assets assets;
        assets.setDir(kDir);
        const bw::SoundFile file = assets.sound(rule.name);
        std::string problem;
        const std::optional<std::vector<std::uint8_t>> converted =
            bw::convertedSound(file.bytes, file.sound, bw::kCountedFormat, problem);
        // An empty result ends the test with the converter's message, as there are no samples to
        // measure.
        ASSERT_TRUE(converted) << problem;
        // The cast below reads the bytes as Sint16, which holds only for 16-bit samples; another
        // counted format must stop here, not yield wrong lengths and volumes.
        ASSERT_EQ(SDL_AUDIO_BITSIZE(bw::kCountedFormat.format), 16);
        const auto* samples = reinterpret_cast<const Sint16*>(converted->data());
        // Counts the samples of all channels together, hence the division by channels below. With
        // 2 channels at 44100 a second, for example, 88200 samples last 1 second.
        const size_t n = converted->size() / sizeof(Sint16);
        const double seconds = static_cast<double>(n) / bw::kCountedFormat.channels / bw::kCountedFormat.rate;
        EXPECT_GE(seconds, rule.minSeconds);
        EXPECT_LE(seconds, rule.maxSeconds);
        double sumSquares = 0;
        int peak = 0;
        for (size_t i = 0; i < n; ++i) {
            // Widened to int first, because the absolute value of -32768 does not fit in a Sint16.
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            // Summed as double, since the squares of a long tune would overflow an int.
            sumSquares += static_cast<double>(samples[i]) * samples[i];
        }
        // About a quarter of the 16-bit full scale, reached by at least one sample.
        EXPECT_GT(peak, 8000) << "too quiet";
        // The root mean square catches what the peak misses: if 1 sample in 100 is at 10000 and
        // the rest are 0, the peak passes but this gives 1000 and fails. The lower limit of 1
        // avoids dividing by zero when there are no samples.
        EXPECT_GT(std::sqrt(sumSquares / std::max<size_t>(n, 1)), 1000.0) << "mostly silence";
    }
}

}  // namespace
