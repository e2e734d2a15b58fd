// One frame of a busy game, started as the program starts it, beside what Box2D alone costs for
// the same bodies; the same frame drawn by the software renderer; and start-up to the first frame.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "busy_game.h"
#include "platform/headless/software_canvas.h"

namespace {

using bw::test::BusyGame;

void gameFrame(benchmark::State& state) {
    BusyGame game;
    if (!game.busy()) state.SkipWithError("the field is not busy");
    const unsigned long allocationsBefore = bw::test::allocationCount();
    const std::uint64_t writesBefore = game.run.physics.bodyWrites();
    for (auto _ : state) game.frame();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bw::test::allocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["body writes/frame"] = benchmark::Counter(
        static_cast<double>(game.run.physics.bodyWrites() - writesBefore), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(game.run.stage.size());
    state.counters["bodies"] = game.run.physics.world().GetBodyCount();
}
BENCHMARK(gameFrame)->Unit(benchmark::kMicrosecond);

// Allocations of the frames in which nothing was made, removed, written or heard.
void steadyFrameAllocations(benchmark::State& state) {
    BusyGame game;
    unsigned long steadyAllocations = 0, steadyFrames = 0;
    for (auto _ : state) {
        const bw::test::Outward before(game.run);
        const unsigned long start = bw::test::allocationCount();
        game.frame();
        const unsigned long made = bw::test::allocationCount() - start;
        if (bw::test::Outward(game.run) == before) {
            ++steadyFrames;
            steadyAllocations += made;
        }
    }
    state.counters["steady frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs/steady frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
}
BENCHMARK(steadyFrameAllocations)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The busy frame's bodies in a world of their own: types, boxes, places, speeds, densities,
// friction, bounce, filters, bullets, gravity and the game's step. `moves` holds, for each body
// the game moves in a steady frame, how far it moves it.
struct BareWorld {
    struct Move {
        b2Body* body;
        b2Vec2 by;
        float turn;
    };
    std::unique_ptr<b2World> world;
    std::vector<Move> moves;

    explicit BareWorld(BusyGame& game) {
        // The game's moves of a frame: from where the last step left each body to where the game
        // has put it when the next step begins (frame listeners are the last to run). A frame that
        // makes or removes a body, or puts a platform back at the start of its round, is not steady.
        game.run.input.addFrameListener([this, &game] {
            if (!capturing_ || !sameBodies(game.run.physics.world())) return;
            moves.clear();
            bool steady = true;
            for (std::size_t i = 0; i < copies_.size(); ++i) {
                const b2Body* original = copies_[i].first;
                const b2Vec2 by = original->GetPosition() - afterStep_[i].p;
                const float turn = original->GetAngle() - afterStep_[i].q.GetAngle();
                steady = steady && by.Length() <= kLargestSteadyMove;
                if (by.x != 0 || by.y != 0 || turn != 0) moves.push_back({copies_[i].second, by, turn});
            }
            capturing_ = !steady;
        });
        for (int frame = 0; frame < 60 && capturing_; ++frame) {
            copyWorld(game.run.physics.world());
            game.frame();
        }
    }

    void copyWorld(b2World& from) {
        world = std::make_unique<b2World>(from.GetGravity());
        world->SetAllowSleeping(from.GetAllowSleeping());
        world->SetContinuousPhysics(from.GetContinuousPhysics());
        copies_.clear();
        afterStep_.clear();
        starts_.clear();
        for (b2Body* body = from.GetBodyList(); body; body = body->GetNext()) {
            b2Body* bare = copy(*body);
            copies_.push_back({body, bare});
            afterStep_.push_back(body->GetTransform());
            starts_.push_back({bare, body->GetTransform(), body->GetLinearVelocity(), body->GetAngularVelocity()});
        }
    }

    bool sameBodies(b2World& game) const {
        std::size_t i = 0;
        for (const b2Body* body = game.GetBodyList(); body; body = body->GetNext(), ++i)
            if (i == copies_.size() || copies_[i].first != body) return false;
        return i == copies_.size();
    }

    b2Body* copy(const b2Body& body) {
        b2BodyDef def;
        def.type = body.GetType();
        def.position = body.GetPosition();
        def.angle = body.GetAngle();
        def.linearVelocity = body.GetLinearVelocity();
        def.angularVelocity = body.GetAngularVelocity();
        def.bullet = body.IsBullet();
        def.allowSleep = body.IsSleepingAllowed();
        def.fixedRotation = body.IsFixedRotation();
        def.gravityScale = body.GetGravityScale();
        b2Body* bare = world->CreateBody(&def);
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.filter = f->GetFilterData();
            fixture.isSensor = f->IsSensor();
            bare->CreateFixture(&fixture);
        }
        return bare;
    }

    void step() { world->Step(bw::kStepSeconds, bw::kVelocityIterations, bw::kPositionIterations); }
    void moveOnce() {
        for (const Move& m : moves) m.body->SetTransform(m.body->GetPosition() + m.by, m.body->GetAngle() + m.turn);
    }
    // Every body as it was in the busy frame. Left to itself for long, the bare world drifts
    // away from it: the scenery moves on without coming round again, falling bodies keep falling.
    void restart() {
        for (const Start& s : starts_) {
            s.body->SetTransform(s.place.p, s.place.q.GetAngle());
            s.body->SetLinearVelocity(s.velocity);
            s.body->SetAngularVelocity(s.spin);
        }
    }

private:
    struct Start {
        b2Body* body;
        b2Transform place;
        b2Vec2 velocity;
        float spin;
    };
    // Metres: the parked tutorial heroine falls a few a frame before she is put back; a platform
    // put back at the start of its round moves tens.
    static constexpr float kLargestSteadyMove = 10;
    std::vector<std::pair<b2Body*, b2Body*>> copies_;  // the game's body, its bare copy
    std::vector<b2Transform> afterStep_;
    std::vector<Start> starts_;
    bool capturing_ = true;
};

// Steps the bare world as `stepOnce` does, from the busy frame again every three seconds.
template <typename Step> void runBareWorld(benchmark::State& state, BareWorld& bare, Step stepOnce) {
    long steps = 0;
    for (auto _ : state) {
        if (++steps % 90 == 0) {
            state.PauseTiming();
            bare.restart();
            state.ResumeTiming();
        }
        stepOnce();
    }
}

void bareWorldStep(benchmark::State& state) {
    BusyGame game;
    BareWorld bare(game);
    runBareWorld(state, bare, [&] { bare.step(); });
    state.counters["bodies"] = bare.world->GetBodyCount();
}
BENCHMARK(bareWorldStep)->Unit(benchmark::kMicrosecond);

void bareWorldStepMovingBodiesOnce(benchmark::State& state) {
    BusyGame game;
    BareWorld bare(game);
    runBareWorld(state, bare, [&] {
        bare.moveOnce();
        bare.step();
    });
    state.counters["moved bodies"] = static_cast<double>(bare.moves.size());
}
BENCHMARK(bareWorldStepMovingBodiesOnce)->Unit(benchmark::kMicrosecond);

void drawGameFrame(benchmark::State& state) {
    BusyGame game;
    bw::SoftwareCanvas canvas(game.run.assets);
    for (auto _ : state) canvas.draw(game.run.stage);
}
BENCHMARK(drawGameFrame)->Unit(benchmark::kMillisecond);

// Launch to the first headless frame, as main does it, scenes registered and all.
void startUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        bw::Engine run(bw::test::busyGameConfig());
        bw::resetGlobals();
        bw::registerGameScenes();
        bw::registerVersionScenes();
        bw::startUp();
        run.runFrame();
    }
}
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
