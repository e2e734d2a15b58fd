#pragma once
// Plays a road: a fixed list of steps a player takes through a scene's screens, each waiting
// for what it touches to show. The touches go to an input script, so that the road can be
// replayed from the command line.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "roads.h"

namespace bw::test {

// One step of a road, read from words such as "tap contre", "swipe 300 330 160", "run 60".
//   tap NAME        waits until a shown object of that name takes touches, then taps its centre
//   tap NAME until GOAL   taps it again every third of a second until GOAL shows
//   poke NAME       taps the object if it is shown now, and goes on either way
//   tap X Y         taps a point of the field
//   until NAME      waits until a shown object of that name is on the stage
//   swipe X0 X1 Y   a drag from X0 to X1 at height Y over three frames
//   run N           lets N frames go by
struct RoadStep {
    std::string verb;
    std::string name;
    std::string goal;  // what ends a repeated tap
    std::vector<int> numbers;
};
std::vector<RoadStep> parseRoad(const std::string& road);  // steps split by ';'

class RoadPlayer {
public:
    // A step that waits gives up after this long and the road goes on.
    static constexpr int kPatienceFrames = 1800;

    RoadPlayer(std::vector<RoadStep> steps, std::FILE* script) : steps_(std::move(steps)), script_(script) {}

    // Queues this frame's touches, before the frame runs.
    void play(std::int64_t frame, Engine& run);
    bool done(std::int64_t frame) const { return next_ >= steps_.size() && pending_.empty() && frame >= busyUntil_; }
    // The steps that gave up waiting, for whoever writes roads.
    const std::vector<std::string>& missed() const { return missed_; }

private:
    void begin(const RoadStep& step, std::int64_t frame, Engine& run);
    bool ready(const RoadStep& step, const Stage& stage) const;
    void advance();
    void touchAt(std::int64_t frame, Phase phase, int x, int y, int xStart, int yStart);

    struct Planned {
        std::int64_t frame;
        TouchEvent event;
    };
    std::vector<RoadStep> steps_;
    std::FILE* script_;
    std::size_t next_ = 0;
    std::int64_t waitingSince_ = -1;  // frame the current step began waiting, or -1
    std::int64_t busyUntil_ = 0;      // no step begins before this frame
    std::vector<Planned> pending_;
    std::vector<std::string> missed_;
};

// Plays a road in a fresh run from the scene's load, writing its touches to script. After the
// load (frame 0) and after each frame, seen gets the frame, the run and whether it was the last.
// Returns the steps that gave up waiting.
constexpr std::uint64_t kRoadSeed = 7;  // every road is played under this seed
using FrameSeen = std::function<void(std::int64_t frame, const Engine& run, bool last)>;
std::vector<std::string> playRoad(const Road& road, std::uint64_t seed, std::FILE* script, const FrameSeen& seen);

}  // namespace bw::test
