// How long the software renderer takes to draw a busy field: about as many images as the
// game's scenes keep on the stage; and how long the texts of a long session take to lay out.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "long_session.h"
#include "platform/engine.h"
#include "platform/headless/software_canvas.h"
#include "platform/sdl/text_layout.h"

namespace {

std::string benchAssetDir() {
    auto dir = std::filesystem::temp_directory_path() / ("brimwood-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 48, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(tile, nullptr, SDL_MapRGBA(tile->format, 230, 120, 170, 200));
    IMG_SavePNG(tile, (dir / "tile.png").c_str());
    SDL_FreeSurface(tile);
    return dir.string();
}

void drawBusyStage(benchmark::State& state) {
    bw::RunConfig config;
    config.assetDir = benchAssetDir();
    bw::Engine engine(config);
    for (int i = 0; i < 300; ++i) {
        bw::Obj tile = engine.stage.newImage("tile" + std::to_string(i), "tile.png", (i * 37) % 480, (i * 53) % 320);
        if (i % 3 == 0) tile.setRotation(i % 360);
        if (i % 4 == 0) tile.scale(1.5, 0.75);
    }
    bw::SoftwareCanvas canvas(engine.assets);
    for (auto _ : state) canvas.draw(engine.stage);
    std::filesystem::remove_all(config.assetDir);
}
BENCHMARK(drawBusyStage)->Unit(benchmark::kMillisecond);

// Each drawing lays out the texts first: here those of an hour and a half of leftovers, under
// the images drawn after them.
void layOutHourAndHalfOfLeftovers(benchmark::State& state) {
    bw::test::LongSession session(150);
    bw::TextLayout layout(session.run.assets);
    layout.layOut(session.run.stage);  // the first layout reads the images
    for (auto _ : state) benchmark::DoNotOptimize(layout.layOut(session.run.stage).size());
}
BENCHMARK(layOutHourAndHalfOfLeftovers)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
