/*
 * Turns an engine's current stage into pixels that tests read by coordinate and compare by colour;
 * the constructor does all the drawing, so later frames need a new Picture.
 */
#pragma once
// The field as a screenshot draws it now: drawn by the software canvas, saved as a PNG and read
// back.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/software_canvas.h"

namespace bw::test {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(Engine& run) {
        const std::string file = ::testing::TempDir() + "picture-" + std::to_string(getpid()) + ".png";
        SoftwareCanvas canvas(run.assets);
        canvas.draw(run.stage);
        canvas.savePng(file);
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // Removed before the check, so a failed load leaves no file behind either.
        std::remove(file.c_str());
        if (!loaded) throw std::runtime_error(IMG_GetError());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        w_ = rgba->w;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                Uint8 r, g, b;
                // pitch counts bytes, padding included; a quarter of it is the row length in
                // 4-byte pixels.
                SDL_GetRGB(static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x], rgba->format, &r, &g, &b);
                px_.push_back({r, g, b});
            }
        SDL_FreeSurface(rgba);
    }
    // Rows lie end to end: at width 480, (3, 2) is entry 963. Both coordinates must lie inside the
    // picture.
    Rgb at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }

private:
    int w_ = 0;
    std::vector<Rgb> px_;
};

// Straight-line distance in RGB: 0 for equal colours, about 441.7 from black to white.
inline double distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }
inline std::string str(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

}  // namespace bw::test
