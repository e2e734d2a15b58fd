/*
 * Parses a road's text into steps and plays them against an engine, frame by frame. Before a frame
 * runs, steps that are ready begin and plan touches by frame number, and those due now go to both
 * the engine's input and the script. Planned touches and a busy-until frame hold back the next
 * step. Frames must come one by one in rising order: a touch whose exact frame was skipped would
 * stay planned and block the road.
 */
#include "road_player.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "game/globals.h"
#include "main/every_scene.h"

namespace bw::test {

std::vector<RoadStep> parseRoad(const std::string& road) {
    std::vector<RoadStep> steps;
    std::istringstream parts(road);
    for (std::string part; std::getline(parts, part, ';');) {
        std::istringstream words(part);
        RoadStep step;
        // A blank part, as the "; " at a road's end leaves, gives no step.
        if (!(words >> step.verb)) continue;
        for (std::string word; words >> word;) {
            // Only the first character decides, so "nextd1" is a name and "-5" a number.
            if (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')
                step.numbers.push_back(std::stoi(word));
            else if (word == "until" && step.verb == "tap")
                words >> step.goal;
            else
                step.name = word;
        }
        const bool named = !step.name.empty();
        const std::size_t n = step.numbers.size();
        // "tap hero until nextd" and "tap 240 250" pass; a goal on a tapped point does not.
        const bool valid = (step.verb == "tap" && (named ? n == 0 : n == 2 && step.goal.empty())) ||
                           (step.verb == "poke" && named && n == 0) || (step.verb == "until" && named && n == 0) ||
                           (step.verb == "swipe" && !named && n == 3) || (step.verb == "run" && !named && n == 1);
        if (!valid) throw std::invalid_argument("bad road step \"" + part + "\"");
        steps.push_back(step);
    }
    return steps;
}

namespace {

// Searches from the end of the stage's order, so among objects of one name the last that qualifies
// is found.
const DisplayObject* shown(const Stage& stage, const std::string& name, bool touchable) {
    for (auto it = stage.order().rbegin(); it != stage.order().rend(); ++it) {
        const DisplayObject& o = stage.at(*it);
        if (o.name == name && o.visible && (!touchable || o.onTouch)) return &o;
    }
    return nullptr;
}

}  // namespace

bool RoadPlayer::ready(const RoadStep& step, const Stage& stage) const {
    if (step.verb == "until") return shown(stage, step.name, false);
    if (step.verb == "tap" && !step.name.empty()) return shown(stage, step.name, true);
    return true;
}

// Clearing the wait gives the next step its full patience.
void RoadPlayer::advance() {
    ++next_;
    waitingSince_ = -1;
}

void RoadPlayer::play(std::int64_t frame, Engine& run) {
    while (pending_.empty() && next_ < steps_.size() && frame >= busyUntil_) {
        const RoadStep& step = steps_[next_];
        if (waitingSince_ < 0) waitingSince_ = frame;
        const bool patient = frame - waitingSince_ < kPatienceFrames;
        // Looked at before tapping, so a goal already on show ends the step without another touch.
        if (!step.goal.empty() && shown(run.stage, step.goal, false)) {
            advance();
            continue;
        }
        // A step waiting since frame 100 gives up at 1900 and is recorded; a poke that finds
        // nothing is passed over unrecorded.
        if (!patient || (step.verb == "poke" && !shown(run.stage, step.name, true))) {
            if (!patient)
                missed_.push_back(step.verb + " " + step.name + " (from frame " + std::to_string(waitingSince_) + ")");
            advance();
            continue;
        }
        if (!ready(step, run.stage)) break;
        begin(step, frame, run);
        if (step.goal.empty()) {
            advance();
        } else {
            // Overrides the wait set by begin and keeps the step current: tapped at frame 50, it
            // is looked at again at 60. The patience still counts from the first try.
            busyUntil_ = frame + 10;
        }
    }
    std::size_t sent = 0;
    for (; sent < pending_.size() && pending_[sent].frame == frame; ++sent) {
        const Planned& p = pending_[sent];
        run.input.queueTouch(p.event);
        std::fprintf(script_, "%lld touch %s %g %g\n", static_cast<long long>(frame), phaseName(p.event.phase),
                     p.event.x, p.event.y);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent));
    // Flushed before the frame runs, so a crash in it leaves its touches in the script.
    std::fflush(script_);
}

void RoadPlayer::touchAt(std::int64_t frame, Phase phase, int x, int y, int xStart, int yStart) {
    pending_.push_back({frame, TouchEvent{phase, double(x), double(y), double(xStart), double(yStart)}});
}

// A step's touches start in the frame it begins; the next step waits for the frame after its
// last touch, so that what the touch built can show first.
void RoadPlayer::begin(const RoadStep& step, std::int64_t frame, Engine& run) {
    if (step.verb == "run") {
        busyUntil_ = frame + step.numbers[0];
    } else if (step.verb == "tap" || step.verb == "poke") {
        int x, y;
        if (step.name.empty()) {
            x = step.numbers[0];
            y = step.numbers[1];
        } else {
            // Not null here: play found the object in this same frame before calling begin.
            const DisplayObject& target = *shown(run.stage, step.name, true);
            x = static_cast<int>(std::lround(target.x));
            y = static_cast<int>(std::lround(target.y));
        }
        touchAt(frame, Phase::began, x, y, x, y);
        touchAt(frame, Phase::ended, x, y, x, y);
        busyUntil_ = frame + 1;
    } else if (step.verb == "swipe") {
        // Begun at frame 50, a swipe touches in 50, 51 and 52, and the next step may begin at 53.
        const int x0 = step.numbers[0], x1 = step.numbers[1], y = step.numbers[2];
        touchAt(frame, Phase::began, x0, y, x0, y);
        touchAt(frame + 1, Phase::moved, x1, y, x0, y);
        touchAt(frame + 2, Phase::ended, x1, y, x0, y);
        busyUntil_ = frame + 3;
    }
}

// The script stays the caller's to close. A badly written road throws before its scene is entered.
std::vector<std::string> playRoad(const Road& road, std::uint64_t seed, std::FILE* script, const FrameSeen& seen) {
    registerEveryScene();
    RunConfig config;
    config.seed = seed;
    config.assetDir = BRIMWOOD_TEST_ASSETS;
    Engine run(config);
    resetGlobals();
    RoadPlayer player(parseRoad(road.steps), script);
    run.scenes.enter(road.scene);
    for (std::int64_t frame = 0;; ++frame) {
        if (frame > 0) {
            player.play(frame, run);
            run.runFrame();
        }
        // Asks about the next frame: a closing "run 60" begun at frame 40 is busy until 100, so 99
        // is the last.
        const bool last = frame > 0 && player.done(frame + 1);
        seen(frame, run, last);
        if (last) return player.missed();
    }
}

}  // namespace bw::test
