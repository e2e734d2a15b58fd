// A long session of `topuy`: each game over leaves its shelf, its GAME OVER letters and most of
// its screen on the stage, as the scene means to. The leftovers are built by the game itself,
// one game over after another, then a frame of play is timed with few of them and with many,
// and the field is drawn with the leftovers of half an hour.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "busy_game.h"
#include "platform/headless/software_canvas.h"

namespace {

// Random play of `topuy` reaches about 50 game overs in 30 minutes and 100 in 60.
constexpr int kGameOversEarly = 1;
constexpr int kGameOversHalfHour = 50;
constexpr int kGameOversHour = 100;

struct LongSession {
    explicit LongSession(int gameOvers) : run(bw::test::busyGameConfig()) {
        bw::resetGlobals();
        bw::registerGameScenes();
        bw::registerVersionScenes();
        run.scenes.enter("topuy");
        frames(60);
        for (int k = 0; k < gameOvers; ++k) loseAndPlayAgain();
    }

    // The game lost; its letters land on their shelf; play again, and the heroine lands too.
    void loseAndPlayAgain() {
        bw::Globals& s = bw::g();
        s.hud.health = 0;
        frames(1);
        for (int i = 0; i < 300 && s.over.lwas < 8; ++i) frames(1);
        const bw::Obj button = s.over.butb;
        for (bw::Phase phase : {bw::Phase::began, bw::Phase::ended})
            run.input.queueTouch({phase, button.x(), button.y(), button.x(), button.y()});
        frames(61);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) run.runFrame();
    }
    // A frame of play that never ends the game.
    void playFrame() {
        bw::g().hud.health = 5;
        run.runFrame();
    }

    bw::Engine run;
};

void countStage(benchmark::State& state, LongSession& session) {
    state.counters["objects"] = static_cast<double>(session.run.stage.size());
    state.counters["bodies"] = session.run.physics.world().GetBodyCount();
    state.counters["contacts"] = session.run.physics.world().GetContactCount();
    int awake = 0;
    for (b2Body* body = session.run.physics.world().GetBodyList(); body; body = body->GetNext())
        awake += body->GetType() != b2_staticBody && body->IsAwake();
    state.counters["awake bodies"] = awake;
    std::size_t shelves = 0;
    for (std::uint32_t id : session.run.stage.order()) shelves += session.run.stage.at(id).name == "suppo";
    state.counters["shelves"] = static_cast<double>(shelves);
}

void playWithLeftovers(benchmark::State& state, int gameOvers) {
    LongSession session(gameOvers);
    if (bw::g().over.svar != 0 || bw::g().hud.health != 5) state.SkipWithError("not back in play");
    for (auto _ : state) session.playFrame();
    countStage(state, session);
}

void earlyFrameOfLongSession(benchmark::State& state) { playWithLeftovers(state, kGameOversEarly); }
BENCHMARK(earlyFrameOfLongSession)->Iterations(300)->Unit(benchmark::kMicrosecond);

void halfHourFrameOfLongSession(benchmark::State& state) { playWithLeftovers(state, kGameOversHalfHour); }
BENCHMARK(halfHourFrameOfLongSession)->Iterations(300)->Unit(benchmark::kMicrosecond);

void lateFrameOfLongSession(benchmark::State& state) { playWithLeftovers(state, kGameOversHour); }
BENCHMARK(lateFrameOfLongSession)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The window draws with the same renderer, on the CPU.
void drawHalfHourOfLeftovers(benchmark::State& state) {
    LongSession session(kGameOversHalfHour);
    bw::SoftwareCanvas canvas(session.run.assets);
    for (auto _ : state) canvas.draw(session.run.stage);
    countStage(state, session);
    std::size_t shown = 0;
    for (std::uint32_t id : session.run.stage.order()) shown += session.run.stage.at(id).visible;
    state.counters["shown objects"] = static_cast<double>(shown);
}
BENCHMARK(drawHalfHourOfLeftovers)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
