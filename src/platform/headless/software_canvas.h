#pragma once
// The field drawn in memory by SDL's software renderer: no window, no display, no GPU.
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace bw {

class Assets;
class Stage;
class StageRenderer;

class SoftwareCanvas {
public:
    explicit SoftwareCanvas(Assets& assets);  // throws std::runtime_error
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    void draw(Stage& stage);
    // Writes the last drawing; throws std::runtime_error when the file cannot be written.
    void savePng(const std::string& file) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> stageRenderer_;
};

}  // namespace bw
