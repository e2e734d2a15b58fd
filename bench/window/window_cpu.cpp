// The share of one core the game takes in a real window, paced at 30 frames a second as it is
// played: on the title ("title"), in the busy game of the steady-frame test ("game"), or in play
// of `topuy` after N game overs of a long session ("leftovers N"), and the allocations of a frame
// (of every thread: the display's and the sound's too). Needs a display; scripts/window-bench runs
// it under a virtual one.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "allocation_counter.h"
#include "long_session.h"
#include "platform/sdl/window.h"

namespace {

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs `frames` paced frames in the window, each after `beforeFrame`, and prints the CPU time
// of every thread of the process over the wall-clock time, and the allocations a frame.
void measure(const std::string& what, bw::Engine& engine, int frames, const std::function<void()>& beforeFrame) {
    bw::Window window(engine);
    for (int i = 0; i < 30; ++i) {  // settle: textures made, the sound device open
        beforeFrame();
        window.run(1);
    }
    const double cpuBefore = processSeconds();
    const unsigned long allocationsBefore = bw::test::allocationCount();
    const auto wallBefore = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        beforeFrame();
        window.run(1);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double allocations = double(bw::test::allocationCount() - allocationsBefore) / frames;
    std::printf("%-13s %-9s %5.1f%% of a core, %5.1f allocations a frame (%d frames in %.1f s)\n", what.c_str(),
                window.rendererName().c_str(), 100 * (processSeconds() - cpuBefore) / wall, allocations, frames, wall);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    const int leftoverArgs = what == "leftovers" ? 1 : 0;
    const int gameOvers = leftoverArgs && argc > 2 ? std::atoi(argv[2]) : -1;
    const int frames = argc > 2 + leftoverArgs ? std::atoi(argv[2 + leftoverArgs]) : 300;
    if ((what != "title" && what != "game" && what != "leftovers") || (leftoverArgs && gameOvers < 0) || frames <= 0) {
        std::fprintf(stderr, "usage: brimwood_window_cpu title|game|leftovers N [FRAMES]\n");
        return 2;
    }
    if (what == "title") {
        bw::Engine engine(bw::test::busyGameConfig());
        bw::resetGlobals();
        bw::registerGameScenes();
        bw::registerVersionScenes();
        bw::startUp();
        measure(what, engine, frames, [] {});
        return 0;
    }
    if (what == "leftovers") {
        bw::test::LongSession session(gameOvers);
        if (!session.inPlay()) {
            std::fprintf(stderr, "brimwood_window_cpu: not back in play after %d game overs\n", gameOvers);
            return 1;
        }
        measure(what + " " + std::to_string(gameOvers), session.run, frames, [] { bw::g().hud.health = 5; });
        return 0;
    }
    bw::test::BusyGame game;
    if (!game.busy()) {
        std::fprintf(stderr, "brimwood_window_cpu: the field is not busy\n");
        return 1;
    }
    measure(what, game.run, frames, [] { bw::g().hud.health = 5; });
    return 0;
}
