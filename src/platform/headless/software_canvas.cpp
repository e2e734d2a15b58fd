#include "platform/headless/software_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl/stage_renderer.h"
#include "platform/settings.h"

namespace bw {

SoftwareCanvas::SoftwareCanvas(Assets& assets) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kFieldWidth, kFieldHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        std::string reason = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make a software renderer: " + reason);
    }
    stageRenderer_ = std::make_unique<StageRenderer>(renderer_, assets);
}

SoftwareCanvas::~SoftwareCanvas() {
    stageRenderer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareCanvas::draw(Stage& stage) { stageRenderer_->draw(stage); }

void SoftwareCanvas::savePng(const std::string& file) const {
    if (IMG_SavePNG(surface_, file.c_str()) != 0)
        throw std::runtime_error("cannot write \"" + file + "\": " + IMG_GetError());
}

}  // namespace bw
