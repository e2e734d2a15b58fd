#pragma once
// A tiny scene for driving the program end to end, with its own images in a scratch folder:
// "dot.png" is a red 10 x 10 square, "sheet.png" two 10 x 10 frames, red then green.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine.h"

namespace bw::test {

// Logs every touch, puts a scaled dot at (100, 100) that moves right one point a frame, a
// sprite showing frame 2 at (300, 200), and a text whose number comes from the seed.
class ProbeScene : public Scene {
public:
    ProbeScene() : Scene("probe") {}
    void load() override {
        dot = stage().newImage("dot", "dot.png", 100, 100);
        dot.scale(2, 2);
        auto sheet = std::make_shared<Sheet>(Sheet{"sheet.png", {10, 10, 2, 20, 10}});
        auto sequences = std::make_shared<SequenceList>(SequenceList{{"green", {2}, 1000, 0}});
        stage().newSprite("tile", sheet, sequences, 300, 200).play();
        stage().newText("luck", "n=" + std::to_string(rng().between(1, 1000000)), 240, 20, 16);
        input().addScreenTouchListener([](const TouchEvent& e) {
            engine().log.write(std::string("touch ") + phaseName(e.phase) + " " + formatNumber(e.x) + " " +
                               formatNumber(e.y) + " from " + formatNumber(e.xStart) + " " + formatNumber(e.yStart));
        });
        input().addFrameListener([this] { dot.moveBy(1, 0); });
    }
    Obj dot;
};

inline void registerProbeScene() {
    SceneManager::registerScene("probe", [] { return std::make_unique<ProbeScene>(); });
}

inline void savePng(const std::filesystem::path& file, int w, int h, void (*paint)(SDL_Surface*)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    paint(s);
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// A scratch folder per test, holding the probe's images and whatever the test writes.
class ScratchTest : public ::testing::Test {
protected:
    ScratchTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("brimwood-main-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::create_directories(dir);
        savePng(dir / "dot.png", 10, 10,
                [](SDL_Surface* s) { SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 0)); });
        savePng(dir / "sheet.png", 20, 10, [](SDL_Surface* s) {
            SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
            SDL_FillRect(s, &left, SDL_MapRGB(s->format, 255, 0, 0));
            SDL_FillRect(s, &right, SDL_MapRGB(s->format, 0, 255, 0));
        });
        registerProbeScene();
    }
    ~ScratchTest() override { std::filesystem::remove_all(dir); }

    std::string file(const std::string& name) const { return (dir / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name)) << text;
        return file(name);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name));
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::filesystem::path dir;
};

}  // namespace bw::test
