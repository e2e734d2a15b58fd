// One frame of a running game, with monsters, attacks, apples and the shop on the field, and the
// same frame drawn by the software renderer. The frame should not touch the heap.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "game/globals.h"
#include "game/scenes.h"
#include "game/topuy33.h"
#include "platform/engine.h"
#include "platform/headless/software_canvas.h"

namespace {
long allocations = 0;
}

// Counts every heap allocation; gcc takes the replaced pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A game started at load and played to 39.1 s: the shop, both monsters, their first attacks and an apple wave
// are on the field. Health is kept up so the game never ends.
struct RunningGame {
    RunningGame() : engine(config()) {
        bw::registerGameScenes();
        bw::resetGlobals();
        engine.scenes.enter("topuy33");
        dynamic_cast<bw::Topuy33&>(*engine.scenes.scene("topuy33")).startGame(bw::TouchEvent{});
        while (engine.clock.nowMs() < 39100) frame();
    }
    static bw::RunConfig config() {
        bw::RunConfig c;
        c.assetDir = BRIMWOOD_BENCH_ASSETS;
        return c;
    }
    void frame() {
        bw::g().hud.health = 5;
        engine.runFrame();
    }
    bw::Engine engine;
};

void gameFrame(benchmark::State& state) {
    RunningGame game;
    const bw::Monsters& m = bw::g().monsters;
    if (!m.monster || !m.monstergn || !m.mattack || !bw::g().shop.shop) state.SkipWithError("the field is not busy");
    const long before = allocations;
    long quiet = 0;  // frames in which no timer, touch or contact made anything
    for (auto _ : state) {
        const long start = allocations;
        game.frame();
        quiet += allocations == start;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["allocation-free"] = benchmark::Counter(static_cast<double>(quiet), benchmark::Counter::kAvgIterations);
}
BENCHMARK(gameFrame)->Unit(benchmark::kMicrosecond);

void drawGameFrame(benchmark::State& state) {
    RunningGame game;
    bw::SoftwareCanvas canvas(game.engine.assets);
    for (auto _ : state) canvas.draw(game.engine.stage);
}
BENCHMARK(drawGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
