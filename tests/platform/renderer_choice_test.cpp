/*
 * Runs a table of OpenGL renderer names through isSoftwareRasterizer and expects true just for
 * those that draw on the CPU.
 */
#include <gtest/gtest.h>

#include "platform/sdl/renderer_choice.h"

namespace bw {
namespace {

TEST(RendererChoice, OnlyDriversThatDrawOnTheCpuCountAsSoftware) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // No one word marks the software rows: "llvmpipe" holds no "soft".
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Apple Software Renderer", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},  // LLVM, yet a GPU
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},  // not a GL renderer
    };
    // The name is printed because each row fails at this same line.
    for (const Case& c : cases) EXPECT_EQ(isSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
}  // namespace bw
