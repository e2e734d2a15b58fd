#pragma once
// One run of the game: the clock and every platform service, and the frame in its fixed order.
// There is one engine at a time; scenes reach it through engine() and the short accessors.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/timers.h"
#include "platform/trace.h"

namespace bw {

struct RunConfig {
    std::uint64_t seed = 1;
    std::string assetDir;      // empty: defaultAssetDir()
    std::string platformName;  // empty: the real one
    bool echoLog = false;      // print log lines to standard output
};

// Named numbers the scenes expose to the dump ("wincon", "score", ...), in print order.
using StateFields = std::vector<std::pair<std::string, double>>;
using StateReporter = std::function<void(StateFields&)>;

class Engine {
public:
    explicit Engine(const RunConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame: social replies, touches, due timers, frame listeners, physics step and
    // contacts. Drawing is the backend's, after this returns.
    void runFrame();

    // The engine of the current run, or nullptr; inline, as every handle access asks.
    static Engine* current() { return current_; }

    void setStateReporter(StateReporter reporter) { reporter_ = std::move(reporter); }
    StateFields state() const;
    // The dump of design: one "obj" line per object in drawing order, then one "state" line.
    std::string dump() const;

    Clock clock;
    Trace trace{clock};
    Log log{trace};
    Random random;
    Assets assets;
    Physics physics;
    Stage stage{assets, physics, clock};
    Timers timers{clock};
    Input input;
    Audio audio{clock, trace, assets};
    SceneManager scenes{trace, log};
    Ads ads{trace, log};
    GameServices games{trace, log};
    Social social{trace, log};
    Device device;

private:
    static Engine* current_;
    StateReporter reporter_;
};

// The engine of the current run. Throws std::logic_error when there is none.
Engine& engine();
inline bool hasEngine() { return Engine::current() != nullptr; }

// Short accessors for scene code.
inline Stage& stage() { return engine().stage; }
inline Timers& timers() { return engine().timers; }
inline Physics& physics() { return engine().physics; }
inline Audio& audio() { return engine().audio; }
inline Input& input() { return engine().input; }
inline SceneManager& scenes() { return engine().scenes; }
inline Random& rng() { return engine().random; }

}  // namespace bw
