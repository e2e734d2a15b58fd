// A steady frame of a running game touches no heap. The program is started as main starts it,
// with the social login and its replies, and played into a busy game; every allocation of the
// whole process is counted: operator new, and malloc where no sanitizer owns it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "busy_game.h"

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

namespace bw::test {
namespace {

TEST(SteadyFrame, AllocatesNothingInABusyGameStartedAsTheProgramStartsIt) {
    BusyGame game;
    ASSERT_TRUE(game.busy());

    int steady = 0;
    for (int i = 0; i < 300; ++i) {
        const Outward before(game.run);
        const unsigned long start = allocations;
        game.frame();
        const unsigned long made = allocations - start;
        if (!(Outward(game.run) == before)) continue;
        ++steady;
        EXPECT_EQ(made, 0u) << "frame " << game.run.clock.frame();
    }
    EXPECT_GE(steady, 200);
}

}  // namespace
}  // namespace bw::test
