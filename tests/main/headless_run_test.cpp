/*
 * Runs the whole program without a window through runBrimwood and checks the files it leaves
 * behind. Each test builds its Options with probe(), adds the recording it wants, runs, then reads
 * the results back from the scratch folder that ScratchTest sets up. One test compares the text of
 * traces between runs, the other decodes a screenshot and samples its pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "main/run.h"
#include "probe_scene.h"

namespace bw::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class HeadlessRun : public ScratchTest {
protected:
    Options probe(std::int64_t frames) {
        Options o;
        o.headless = true;
        o.scene = "probe";
        o.frames = frames;
        o.assetDir = dir.string();
        return o;
    }
};

TEST_F(HeadlessRun, ScriptInTraceAndDumpsOutTheSameEveryTime) {
    Options o = probe(4);
    o.record.inputFile =
        write("moves.txt", "1 tap 50 60\n2 touch began 10 20\n3 touch moved 30 20\n3 touch ended 35 25\n");
    // Frame 0 is dumped before the dot has moved and frame 3 after three steps of one point, so x
    // goes from 100 to 103 in the expected trace.
    o.record.dumpFrames = {0, 3};
    o.record.traceFile = file("first.txt");
    ASSERT_EQ(runBrimwood(o), 0);
    // Nothing but the trace's name changes for the second run, so a difference between the two
    // files would mean that state leaked from one run to the next within the process.
    o.record.traceFile = file("second.txt");
    ASSERT_EQ(runBrimwood(o), 0);
    o.seed = 2;
    o.record.traceFile = file("other-seed.txt");
    ASSERT_EQ(runBrimwood(o), 0);

    const std::string first = read("first.txt");
    EXPECT_EQ(first, read("second.txt"));

    // The seeded text is the only difference a seed makes here; the state lines are the game's.
    std::vector<std::string> stable, luck;
    for (const std::string& line : lines(first)) {
        if (line.find(" luck ") != std::string::npos)
            luck.push_back(line);
        else if (line.find(" state") == std::string::npos)
            stable.push_back(line);
    }
    const std::vector<std::string> expected = {
        "0 scene.enter probe",
        "0 obj dot image dot.png 100 100 0 2 2 1",
        "0 obj tile sprite sheet.png 300 200 0 1 1 1",
        "1 log touch began 50 60 from 50 60",
        "1 log touch ended 50 60 from 50 60",
        "2 log touch began 10 20 from 10 20",
        "3 log touch moved 30 20 from 10 20",
        "3 log touch ended 35 25 from 10 20",
        "3 obj dot image dot.png 103 100 0 2 2 1",
        "3 obj tile sprite sheet.png 300 200 0 1 1 1",
    };
    EXPECT_EQ(stable, expected);
    // One luck line for each dumped frame; the assert also guards the index below.
    ASSERT_EQ(luck.size(), 2u);
    // rfind from position 0 can match at the very start alone, which makes this a prefix test that
    // leaves the seeded number open.
    EXPECT_EQ(luck[0].rfind("0 obj luck text \"n=", 0), 0u) << luck[0];
    EXPECT_NE(read("other-seed.txt"), first);
}

TEST_F(HeadlessRun, ScreenshotIsTheDrawnField) {
    Options o = probe(2);
    o.record.screenshots = {{2, file("shot.png")}};
    ASSERT_EQ(runBrimwood(o), 0);

    SDL_Surface* loaded = IMG_Load(file("shot.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The pixel reader below treats a pixel as one 32-bit value, so the image is first brought to
    // a format of that size, whatever the PNG loaded as.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 480);
    EXPECT_EQ(shot->h, 320);
    auto pixel = [shot](int x, int y) {
        Uint8 r, g, b;
        // The pitch is the length of a row in bytes and a pixel takes 4, so with a pitch of 1920
        // the pixel (5, 300) is at index 300 * 480 + 5 = 144005.
        SDL_GetRGB(static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x], shot->format, &r, &g, &b);
        return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    };
    EXPECT_EQ(pixel(102, 100), "255,0,0");  // the dot, moved two frames
    EXPECT_EQ(pixel(111, 109), "255,0,0");  // still the dot: it is drawn at twice its size
    // The dot is 20 wide around x = 102, so it covers 92 to 112 and this point is just past its
    // right edge.
    EXPECT_EQ(pixel(114, 100), "0,0,0");
    EXPECT_EQ(pixel(300, 200), "0,255,0");  // the sprite shows its sheet's second frame
    EXPECT_EQ(pixel(5, 300), "0,0,0");
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace bw::test
