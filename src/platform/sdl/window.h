#pragma once
// The game in a resizable window: the 480 x 320 field letterboxed, 30 frames a second, sound
// through the mixer, mouse and fingers as touches.
#include <cstdint>
#include <memory>

#include "platform/sdl/pointer_touches.h"

struct SDL_Window;
struct SDL_Renderer;

namespace bw {

class Engine;
class MixerAudio;
class StageRenderer;

class Window {
public:
    // Opens the window and the sound device; throws std::runtime_error when there is no display.
    // Without a sound device the game runs silent.
    explicit Window(Engine& engine);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static constexpr std::int64_t kNoFrameLimit = -1;
    // Runs frames until the window is closed or Escape is pressed, or after maxFrames.
    void run(std::int64_t maxFrames);

private:
    bool handleEvents();  // false once the player asked to quit

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> stageRenderer_;
    std::unique_ptr<MixerAudio> mixer_;
    PointerTouches touches_;
};

}  // namespace bw
