#pragma once
// Which SDL renderer draws the window: the GPU's, unless the GPU is a software rasterizer.
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace bw {

// The window's renderer, or nullptr with SDL's error set. A GL driver that rasterizes on the CPU
// costs several times what SDL's own software renderer does, so there the software renderer
// draws, and hands its pixels to the display without GL. A renderer named in SDL's
// SDL_RENDER_DRIVER hint is left to SDL.
SDL_Renderer* openRenderer(SDL_Window* window);

// True for the GL_RENDERER strings of drivers that draw on the CPU ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool isSoftwareRasterizer(const std::string& glRenderer);

}  // namespace bw
