// A long session of `topuy` (long_session.h): a frame of play is timed with few leftovers and
// with many, and the field is drawn with the leftovers of half an hour.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "allocation_counter.h"
#include "long_session.h"
#include "platform/headless/software_canvas.h"

namespace {

using bw::test::LongSession;

constexpr int kGameOversEarly = 1;
constexpr int kGameOversHalfHour = 50;
constexpr int kGameOversHour = 100;
constexpr int kGameOversHourAndHalf = 150;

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
    if (!session.inPlay()) state.SkipWithError("not back in play");
    for (auto _ : state) session.playFrame();
    countStage(state, session);
}

void earlyFrameOfLongSession(benchmark::State& state) { playWithLeftovers(state, kGameOversEarly); }
BENCHMARK(earlyFrameOfLongSession)->Iterations(300)->Unit(benchmark::kMicrosecond);

void halfHourFrameOfLongSession(benchmark::State& state) { playWithLeftovers(state, kGameOversHalfHour); }
BENCHMARK(halfHourFrameOfLongSession)->Iterations(300)->Unit(benchmark::kMicrosecond);

void lateFrameOfLongSession(benchmark::State& state) { playWithLeftovers(state, kGameOversHour); }
BENCHMARK(lateFrameOfLongSession)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The window draws with the same renderer, on the CPU: the field with the leftovers of half an
// hour, and of an hour and a half.
void drawLeftovers(benchmark::State& state, int gameOvers) {
    LongSession session(gameOvers);
    bw::SoftwareCanvas canvas(session.run.assets);
    // The first drawing makes the textures, the second keeps the turned copies that lie still.
    canvas.draw(session.run.stage);
    canvas.draw(session.run.stage);
    const unsigned long allocationsBefore = bw::test::allocationCount();
    for (auto _ : state) canvas.draw(session.run.stage);
    state.counters["allocations a drawing"] =
        double(bw::test::allocationCount() - allocationsBefore) / double(state.iterations());
    countStage(state, session);
    std::size_t shown = 0;
    for (std::uint32_t id : session.run.stage.order()) shown += session.run.stage.at(id).visible;
    state.counters["shown objects"] = static_cast<double>(shown);
}

void drawHalfHourOfLeftovers(benchmark::State& state) { drawLeftovers(state, kGameOversHalfHour); }
BENCHMARK(drawHalfHourOfLeftovers)->Iterations(100)->Unit(benchmark::kMillisecond);

void drawHourAndHalfOfLeftovers(benchmark::State& state) { drawLeftovers(state, kGameOversHourAndHalf); }
BENCHMARK(drawHourAndHalfOfLeftovers)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
