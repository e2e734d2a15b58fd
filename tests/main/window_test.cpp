#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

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

// Window events sent in frame 10 (at 0 ms) or this long after it, from another thread.
struct Sent {
    int afterMs;
    Uint8 what;
};

// Frame 11 waits while the window is minimised or has lost the focus it had, for whichever
// reason lasts longer, and the frames after go on at their pace instead of racing to catch up on
// the time away. A window that never had focus plays on. A paused window shown, resized or
// exposed draws its last frame again, and runs no frame to do so.
TEST_F(WindowTest, WhilePausedNoFrameRunsAndAfterItTheGameGoesOnAtItsPace) {
    const struct {
        const char* name;
        std::vector<Sent> sent;
        int waitMs;  // how long frame 11 waits; 0: it does not
        int drawnAgain = 0;
    } cases[] = {
        {"minimised", {{0, SDL_WINDOWEVENT_MINIMIZED}, {500, SDL_WINDOWEVENT_RESTORED}}, 500},
        {"focus lost",
         {{0, SDL_WINDOWEVENT_FOCUS_GAINED}, {0, SDL_WINDOWEVENT_FOCUS_LOST}, {500, SDL_WINDOWEVENT_FOCUS_GAINED}},
         500},
        {"never had focus", {{0, SDL_WINDOWEVENT_FOCUS_LOST}, {500, SDL_WINDOWEVENT_FOCUS_GAINED}}, 0},
        {"restored before focus",
         {{0, SDL_WINDOWEVENT_FOCUS_GAINED},
          {0, SDL_WINDOWEVENT_MINIMIZED},
          {0, SDL_WINDOWEVENT_FOCUS_LOST},
          {300, SDL_WINDOWEVENT_RESTORED},
          {600, SDL_WINDOWEVENT_FOCUS_GAINED}},
         600},
        {"focus before restored",
         {{0, SDL_WINDOWEVENT_FOCUS_GAINED},
          {0, SDL_WINDOWEVENT_FOCUS_LOST},
          {0, SDL_WINDOWEVENT_MINIMIZED},
          {300, SDL_WINDOWEVENT_FOCUS_GAINED},
          {600, SDL_WINDOWEVENT_RESTORED}},
         600},
        {"shown again while unfocused",
         {{0, SDL_WINDOWEVENT_FOCUS_GAINED},
          {0, SDL_WINDOWEVENT_FOCUS_LOST},
          {100, SDL_WINDOWEVENT_HIDDEN},
          {200, SDL_WINDOWEVENT_SHOWN},
          {300, SDL_WINDOWEVENT_SIZE_CHANGED},
          {400, SDL_WINDOWEVENT_EXPOSED},
          {500, SDL_WINDOWEVENT_FOCUS_GAINED}},
         500,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunConfig config;
        config.assetDir = dir.string();
        Engine engine(config);
        Window window(engine);
        engine.scenes.enter("probe");
        Clock::time_point at[21];
        std::thread sending;
        engine.input.addFrameListener([&] {
            const std::int64_t frame = engine.clock.frame();
            at[frame] = Clock::now();
            if (frame != 10) return;
            for (const Sent& s : c.sent)
                if (s.afterMs == 0) pushWindowEvent(s.what);
            sending = std::thread([&c, from = at[10]] {
                for (const Sent& s : c.sent) {
                    if (s.afterMs == 0) continue;
                    std::this_thread::sleep_until(from + std::chrono::milliseconds(s.afterMs));
                    pushWindowEvent(s.what);
                }
            });
        });
        window.run(20);
        sending.join();
        EXPECT_EQ(engine.clock.frame(), 20);
        EXPECT_EQ(window.drawings(), 20 + c.drawnAgain);
        if (c.waitMs > 0) {
            EXPECT_GE(msBetween(at[10], at[11]), c.waitMs);
        } else {
            EXPECT_LT(msBetween(at[10], at[11]), 250);
        }
        EXPECT_GE(msBetween(at[11], at[20]), 9 * 100 / 3.0 - 20);
    }
}

// The window's pause: what plays pauses and goes on after; what the game had paused stays paused.
TEST(MixerAudio, PauseAllPausesWhatPlaysAndResumeAllResumesOnlyThat) {
    SdlDummies dummies;
    Assets assets;
    MixerAudio mixer(assets);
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
    Assets assets;
    MixerAudio mixer(assets);
    const std::string sound = write("pop.wav", wavFile({.rate = 1}, 2'200'000));
    try {
        mixer.play(1, sound, 0);
        ADD_FAILURE() << "played";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("pop.wav\": a WAV sound of 1 samples a second"), std::string::npos)
            << e.what();
    }
}

// Where no display answers (a DISPLAY left from a server that has gone, a terminal over ssh
// without X forwarding), the game says so in one line and ends instead of playing on unseen; a
// driver that shows nothing still plays when it is asked for by name.
TEST_F(ScratchTest, WithoutADisplayThatAnswersTheGameSaysSoAndEnds) {
    const std::string noWindow = "brimwood: cannot open a window: ";
    const std::string headless = "; brimwood --headless plays without one\n";
    const struct {
        const char* environment;
        int status;
        std::string error;  // all of standard error
    } cases[] = {
        {"DISPLAY=:987", 1, noWindow + "the display ':987' (DISPLAY) does not answer" + headless},
        {"WAYLAND_DISPLAY=wayland-987", 1,
         noWindow + "the display 'wayland-987' (WAYLAND_DISPLAY) does not answer" + headless},
        {"", 1, noWindow + "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)" + headless},
        {"DISPLAY=:987 SDL_VIDEODRIVER=dummy", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                                    "SDL_AUDIODRIVER=dummy " + c.environment + " " + BRIMWOOD_PROGRAM +
                                    " --frames 3 >/dev/null 2>" + file("err.txt");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << status;
        EXPECT_EQ(read("err.txt"), c.error);
    }
}

// Ctrl-C and SIGTERM end the game in its window within a second, while it starts or while it
// plays, whatever it is doing then.
TEST(WindowSignals, EndTheGameAtOnce) {
    const struct {
        int signal;
        int afterMs;
    } cases[] = {{SIGTERM, 0}, {SIGINT, 20}, {SIGTERM, 600}, {SIGINT, 600}};
    char* const argv[] = {const_cast<char*>(BRIMWOOD_PROGRAM), nullptr};
    char* const envp[] = {const_cast<char*>("SDL_VIDEODRIVER=dummy"), const_cast<char*>("SDL_AUDIODRIVER=dummy"),
                          nullptr};
    for (const auto& c : cases) {
        pid_t game = 0;
        ASSERT_EQ(posix_spawn(&game, BRIMWOOD_PROGRAM, nullptr, nullptr, argv, envp), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
        const auto sent = Clock::now();
        kill(game, c.signal);
        int status = 0;
        while (waitpid(game, &status, WNOHANG) == 0 && msBetween(sent, Clock::now()) < 3000)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double ms = msBetween(sent, Clock::now());
        if (!WIFSIGNALED(status) && !WIFEXITED(status)) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
        }
        EXPECT_LT(ms, 1000) << strsignal(c.signal) << " after " << c.afterMs << " ms";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
            << strsignal(c.signal) << " after " << c.afterMs << " ms";
    }
}

}  // namespace
}  // namespace bw::test
