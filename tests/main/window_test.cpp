#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "../platform/wav_file.h"
#include "platform/assets.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/window.h"
#include "probe_scene.h"

namespace bw::test {
namespace {

using Clock = std::chrono::steady_clock;

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// No display and no sound card, whatever the machine has.
class SdlDummies {
public:
    SdlDummies() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    ~SdlDummies() {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
};

class WindowTest : public ScratchTest {
    SdlDummies dummies;
};

// Minimised for half a second after frame 10: frame 11 waits for it to come back, and the frames
// after go on at their pace instead of racing to catch up on the time away.
TEST_F(WindowTest, WhileHiddenNoFrameRunsAndWhenShownTheGameGoesOnAtItsPace) {
    RunConfig config;
    config.assetDir = dir.string();
    Engine engine(config);
    Window window(engine);
    engine.scenes.enter("probe");
    Clock::time_point at[21];
    std::thread showing;
    engine.input.addFrameListener([&] {
        const std::int64_t frame = engine.clock.frame();
        at[frame] = Clock::now();
        if (frame != 10) return;
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        showing = std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    });
    window.run(20);
    showing.join();
    EXPECT_EQ(engine.clock.frame(), 20);
    EXPECT_GE(msBetween(at[10], at[11]), 500);
    EXPECT_GE(msBetween(at[11], at[20]), 9 * 100 / 3.0 - 20);
}

// The window's pause: what plays pauses and goes on after; what the game had paused stays paused.
TEST(MixerAudio, PauseAllPausesWhatPlaysAndResumeAllResumesOnlyThat) {
    SdlDummies dummies;
    MixerAudio mixer;
    const std::string sound = std::string(BRIMWOOD_TEST_ASSETS) + "/gamesound.mp3";
    mixer.play(1, sound, -1);
    mixer.play(2, sound, -1);
    mixer.pause(2);
    mixer.pauseAll();
    EXPECT_TRUE(Mix_Paused(0) && Mix_Paused(1));  // the mixer's channels count from 0
    mixer.resumeAll();
    EXPECT_FALSE(Mix_Paused(0));
    EXPECT_TRUE(Mix_Paused(1));
}

// The mixer reads the file again when it first plays it, and checks it as the load did: a file
// changed since to one the mixer's conversion cannot take never reaches it.
TEST_F(ScratchTest, TheMixerTakesOnlyWhatTheLoadsCheckPasses) {
    SdlDummies dummies;
    MixerAudio mixer;
    const std::string sound = write("pop.wav", wavFile({.rate = 1}, 2'200'000));
    try {
        mixer.play(1, sound, 0);
        ADD_FAILURE() << "played";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("pop.wav\": a WAV sound of 1 samples a second"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace bw::test
