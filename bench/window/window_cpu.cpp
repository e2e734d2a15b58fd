// The share of one core the game takes in a real window, paced at 30 frames a second as it is
// played: on the title, and in the busy game of the steady-frame test. Needs a display;
// scripts/window-bench runs it under a virtual one.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <SDL.h>

#include "busy_game.h"
#include "platform/sdl/window.h"

namespace {

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs `frames` paced frames in the window, each after `beforeFrame`, and prints the CPU time
// of every thread of the process over the wall-clock time.
void measure(const char* what, bw::Engine& engine, int frames, const std::function<void()>& beforeFrame) {
    bw::Window window(engine);
    for (int i = 0; i < 30; ++i) {  // settle: textures made, the sound device open
        beforeFrame();
        window.run(1);
    }
    const double cpuBefore = processSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        beforeFrame();
        window.run(1);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    std::printf("%-10s %-10s %5.1f%% of a core (%d frames in %.1f s)\n", what, window.rendererName().c_str(),
                100 * (processSeconds() - cpuBefore) / wall, frames, wall);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    {
        bw::RunConfig config = bw::test::busyGameConfig();
        bw::Engine engine(config);
        bw::resetGlobals();
        bw::registerGameScenes();
        bw::registerVersionScenes();
        bw::startUp();
        measure("title", engine, frames, [] {});
    }
    {
        bw::test::BusyGame game;
        if (!game.busy()) {
            std::fprintf(stderr, "window_cpu: the field is not busy\n");
            return 1;
        }
        measure("busy game", game.run, frames, [] { bw::g().hud.health = 5; });
    }
    return 0;
}
