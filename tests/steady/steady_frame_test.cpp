// A steady frame of a running game touches no heap. The program is started as main starts it,
// with the social login and its replies, and played into a busy game; every allocation of the
// whole process is counted: operator new, and malloc where no sanitizer owns it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/scenes.h"
#include "main/startup.h"
#include "platform/engine.h"
#include "versions/versions.h"

namespace {
unsigned long allocations = 0;
}

// gcc takes the replaced pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

#if !defined(__SANITIZE_ADDRESS__)
// C allocations of SDL, Box2D and the C library, through glibc's own entry points.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++allocations;
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    ++allocations;
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
void free(void* p) { __libc_free(p); }
}
#endif

namespace bw {
namespace {

// What a frame may change without being steady: objects made or removed, texts, timers, and
// anything written to the trace (sounds, ads, log lines).
struct Outward {
    std::vector<Obj> objects;
    std::string texts;
    std::uint64_t timersMade = 0;
    std::size_t traceLines = 0;

    explicit Outward(Engine& run) {
        for (std::uint32_t id : run.stage.order()) {
            objects.push_back(run.stage.handleOf(id));
            if (run.stage.at(id).kind == ObjectKind::text) texts += run.stage.at(id).source + '\n';
        }
        timersMade = run.timers.made();
        traceLines = run.trace.lines().size();
    }
    bool operator==(const Outward&) const = default;
};

TEST(SteadyFrame, AllocatesNothingInABusyGameStartedAsTheProgramStartsIt) {
    RunConfig config;
    config.assetDir = BRIMWOOD_TEST_ASSETS;
    Engine run(config);
    resetGlobals();
    registerGameScenes();
    registerVersionScenes();
    startUp();

    // The title's play button, then a game kept alive until the shop and both monsters are out.
    const auto frame = [&] {
        g().hud.health = 5;
        run.runFrame();
    };
    for (int i = 0; i < 3; ++i) frame();
    for (Phase phase : {Phase::began, Phase::ended}) run.input.queueTouch({phase, 240, 250, 240, 250});
    while (run.clock.nowMs() < 39100) frame();
    ASSERT_EQ(g().screens.wincon, 3);
    ASSERT_TRUE(g().monsters.monster && g().monsters.monstergn && g().shop.shop) << "the field is not busy";

    int steady = 0;
    for (int i = 0; i < 300; ++i) {
        const Outward before(run);
        const unsigned long start = allocations;
        frame();
        const unsigned long made = allocations - start;
        if (!(Outward(run) == before)) continue;
        ++steady;
        EXPECT_EQ(made, 0u) << "frame " << run.clock.frame();
    }
    EXPECT_GE(steady, 200);
}

}  // namespace
}  // namespace bw
