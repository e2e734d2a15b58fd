#include "platform/sdl/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/quiet_stderr.h"
#include "platform/quoted.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/settings.h"

namespace bw {
namespace {

// When no display answers, SDL falls back to a driver that shows nothing, and the game would play
// on unseen. Such a driver serves only when it is asked for by name, as the tests do. "" when the
// window can be seen.
std::string unseenBecause() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool showsNothing = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!showsNothing || (asked && *asked)) return "";
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* display = std::getenv(variable);
        if (display && *display)
            return std::string("the display ") + quotedWord(display) + " (" + variable + ") does not answer";
    }
    return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

}  // namespace

Window::Window(Engine& engine) : engine_(engine) {
    // Ctrl-C and SIGTERM end the program at once, as they do headless: SDL's handlers would make
    // them a quit event, which waits for the next frame, however long a load or a decode takes.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    int initialised = 0;
    {
        // The drivers SDL tries in turn report their own failures there ("XDG_RUNTIME_DIR is
        // invalid") even when a later one serves; what fails reaches us as SDL's error.
        const QuietStderr quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (initialised != 0) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (const std::string unseen = unseenBecause(); !unseen.empty()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + unseen + "; brimwood --headless plays without one");
    }
    window_ = SDL_CreateWindow("Brimwood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFieldWidth * 2,
                               kFieldHeight * 2, SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = openRenderer(window_);
    if (!renderer_) {
        std::string reason = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(window_, kFieldWidth, kFieldHeight);
    SDL_RenderSetLogicalSize(renderer_, kFieldWidth, kFieldHeight);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        field_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kFieldWidth, kFieldHeight);
    stageRenderer_ = std::make_unique<StageRenderer>(renderer_, engine_.assets);

    // With no sound card, finding that out takes longer than starting the game.
    opening_ = SDL_CreateThread(openSoundDevice, "sound device", this);
    if (!opening_) openSoundDevice(this);
}

Window::~Window() {
    if (opening_) SDL_WaitThread(opening_, nullptr);
    engine_.audio.setBackend(nullptr);
    mixer_.reset();
    stageRenderer_.reset();
    if (field_) SDL_DestroyTexture(field_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

namespace {

bool asksToQuit(const SDL_Event& event) {
    return event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
}

// The display may have lost what the window showed.
bool wantsPictureAgain(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    const Uint8 what = event.window.event;
    return what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_SIZE_CHANGED;
}

// Whole milliseconds from the first frame's start to the start of frame `frame`.
Uint64 msToFrame(std::int64_t frame) { return Uint64(frameThirds(frame) / thirdsOfMs(1)); }

}  // namespace

void Window::notePause(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: paused_.hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED: paused_.hidden = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hadFocus_ = true;
            paused_.unfocused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: paused_.unfocused = hadFocus_; break;
        default: break;
    }
}

bool Window::handleEvent(const SDL_Event& event) {
    if (asksToQuit(event)) return false;
    notePause(event);
    TouchEvent touch;
    if (touches_.translate(event, touch)) engine_.input.queueTouch(touch);
    return true;
}

bool Window::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!handleEvent(event)) return false;
    }
    return true;
}

bool Window::waitWhilePaused() {
    if (mixer_) mixer_->pauseAll();
    SDL_Event event;
    while (paused_.any() && SDL_WaitEvent(&event)) {
        bool drawAgain = false;
        do {
            if (!handleEvent(event)) return false;
            drawAgain = drawAgain || wantsPictureAgain(event);
        } while (SDL_PollEvent(&event));
        // No frame has run since the last one was drawn, so this shows that frame again.
        if (drawAgain && paused_.any()) drawFrame();
    }
    if (mixer_) mixer_->resumeAll();
    return true;
}

void Window::drawFrame() {
    ++drawings_;
    if (field_) SDL_SetRenderTarget(renderer_, field_);
    stageRenderer_->draw(engine_.stage);
    if (field_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, field_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

int Window::openSoundDevice(void* window) {
    Window& self = *static_cast<Window*>(window);
    try {
        self.opened_ = std::make_unique<MixerAudio>(self.engine_.assets);
    } catch (const std::runtime_error& e) {
        self.noSoundReason_ = e.what();
    }
    self.openingDone_ = true;
    return 0;
}

void Window::takeSoundDeviceWhenOpen() {
    if (soundTaken_ || !openingDone_) return;
    soundTaken_ = true;
    if (opening_) SDL_WaitThread(opening_, nullptr);
    opening_ = nullptr;
    if (opened_) {
        mixer_ = std::move(opened_);
        engine_.audio.setBackend(mixer_.get());
    } else {
        std::fprintf(stderr, "brimwood: no sound device (%s): the game plays silent\n", noSoundReason_.c_str());
    }
}

void Window::run(std::int64_t maxFrames) {
    // Frame n is due at the clock's time of frame n after the start, so rounding never adds up to drift.
    Uint64 start = SDL_GetTicks64();
    for (std::int64_t frame = 1; maxFrames == kNoFrameLimit || frame <= maxFrames; ++frame) {
        if (!handleEvents()) return;
        if (paused_.any()) {
            if (!waitWhilePaused()) return;
            start = SDL_GetTicks64() - msToFrame(frame - 1);  // on from where it stopped
        }
        takeSoundDeviceWhenOpen();
        engine_.runFrame();
        drawFrame();

        Uint64 due = start + msToFrame(frame);
        Uint64 now = SDL_GetTicks64();
        if (now < due) {
            SDL_Delay(Uint32(due - now));
        } else if (now - due > 1000) {
            start = now - msToFrame(frame);  // after a long stall, carry on rather than race to catch up
        }
    }
}

}  // namespace bw
