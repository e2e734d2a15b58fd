#pragma once
// A fresh engine per test, reading images from a folder of tiny PNGs made for the tests.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace bw::test {

// A folder of this test process's own, removed when the process ends.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brimwood-platform-tests-" + std::to_string(getpid()));
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// "box40x20.png" is 40 x 20 points, "box10x10.png" 10 x 10.
inline const std::string& testAssetDir() {
    static const ScratchFolder folder;
    static const std::string dir = [] {
        for (auto [w, h] : {std::pair{40, 20}, std::pair{10, 10}}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 120, 255));
            const std::string file = "box" + std::to_string(w) + "x" + std::to_string(h) + ".png";
            IMG_SavePNG(s, (folder.path / file).c_str());
            SDL_FreeSurface(s);
        }
        return folder.path.string();
    }();
    return dir;
}

// The message of the AssetError that `load` throws; "taken" when it throws none.
template <class Load> std::string assetErrorOf(Load&& load) {
    try {
        load();
    } catch (const AssetError& e) {
        return e.what();
    }
    return "taken";
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        RunConfig config;
        config.assetDir = testAssetDir();
        run = std::make_unique<Engine>(config);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) run->runFrame();
    }

    Obj box(const std::string& name, double x, double y) { return run->stage.newImage(name, "box40x20.png", x, y); }

    std::unique_ptr<Engine> run;
};

}  // namespace bw::test
