#pragma once
// The game in a resizable window: the 480 x 320 field letterboxed, 30 frames a second, sound
// through the mixer, mouse and fingers as touches.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/pointer_touches.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Thread;

namespace bw {

class Engine;
class MixerAudio;
class StageRenderer;

class Window {
public:
    // Opens the window; throws std::runtime_error when there is no display to show it on (a
    // driver of SDL's that shows nothing serves only when asked for by name). The sound device
    // opens meanwhile on its own thread, as slow as it may be; without one the game runs silent.
    explicit Window(Engine& engine);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static constexpr std::int64_t kNoFrameLimit = -1;
    // Runs frames until the window is closed or Escape is pressed, or after maxFrames.
    void run(std::int64_t maxFrames);

    std::string rendererName() const;  // SDL's name of the drawing path: "opengl", "software", ...
    // Pictures drawn so far: one a frame, and one each time a paused window is shown again.
    std::int64_t drawings() const { return drawings_; }

private:
    bool handleEvents();                       // false once the player asked to quit
    bool handleEvent(const SDL_Event& event);  // the same, for one event
    void notePause(const SDL_Event& event);
    // While the game is paused no frame runs, so no timer fires, and the sounds playing wait;
    // the last frame is drawn again whenever the window is shown, exposed or resized. False when
    // the player quit meanwhile.
    bool waitWhilePaused();
    void drawFrame();
    static int openSoundDevice(void* window);  // runs on its own thread
    void takeSoundDeviceWhenOpen();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // With a software renderer the field is drawn at its own size and scaled once; a GPU scales
    // every image for free, and sharper.
    SDL_Texture* field_ = nullptr;
    std::unique_ptr<StageRenderer> stageRenderer_;
    // An SDL thread, as SDL frees what it keeps for its threads only.
    SDL_Thread* opening_ = nullptr;
    std::atomic<bool> openingDone_{false};  // the two below are written before it is set
    std::unique_ptr<MixerAudio> opened_;
    std::string noSoundReason_;
    bool soundTaken_ = false;
    std::unique_ptr<MixerAudio> mixer_;
    PointerTouches touches_;
    // Why the game is paused: the window is minimised or hidden, or it lost the focus it had
    // (a window that was never given it, as where no window manager gives focus, plays on).
    struct PausedBecause {
        bool hidden = false;
        bool unfocused = false;
        bool any() const { return hidden || unfocused; }
    };
    PausedBecause paused_;
    bool hadFocus_ = false;
    std::int64_t drawings_ = 0;
};

}  // namespace bw
