/*
 * Draws a stage into a surface in memory and saves that surface as a PNG. The surface is the
 * shared state: the SDL renderer targets it, the stage renderer draws through that renderer, and
 * saving encodes its pixels. Each is built on the one before.
 */
#include "platform/headless/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "platform/headless/output_file.h"
#include "platform/quoted.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/settings.h"

namespace bw {

SoftwareCanvas::SoftwareCanvas(Assets& assets) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also taken when the surface failed, as renderer_ is then still null.
    if (!renderer_) {
        std::string reason = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make a software renderer: " + reason);
    }
    stageRenderer_ = std::make_unique<StageRenderer>(renderer_, assets);
}

SoftwareCanvas::~SoftwareCanvas() {
    // Reset by hand, since member destruction would come only after the SDL renderer it was given
    // is gone.
    stageRenderer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(Stage& stage) { stageRenderer_->draw(stage); }

void SoftwareCanvas::savePng(const std::string& file) const {
    const std::string name = "the screenshot " + quotedName(file);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) writeFailed(name, errno);
    // Our own file, so that its close is checked too: a full disk shows only there.
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
    // The 1 closes the stream, but SDL_FALSE keeps that from closing `out`, so both paths below
    // do.
    if (!stream || IMG_SavePNG_RW(surface_, stream, 1) != 0) {
        const std::string reason = SDL_GetError();
        std::fclose(out);
        throw std::runtime_error("cannot write " + name + ": " + reason);
    }
    finishWriting(out, name);
}

}  // namespace bw
