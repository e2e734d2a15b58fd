// Every scene plays its road, and what comes out (the trace and the whole state of every frame,
// at full precision) is compared with the recorded references, a window of frames at a time.
// scripts/record-replays records them again; its diff shows which scenes a change moved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "main/every_scene.h"
#include "replay_command.h"
#include "road_player.h"
#include "roads.h"

namespace bw::test {
namespace {

constexpr std::int64_t kWindow = 30;  // frames hashed together: one second
constexpr std::uint64_t kSeed = kRoadSeed;

// FNV-1a, over the bytes of what a frame shows and says.
class Hash {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    }
    void add(const std::string& s) { add(s.data(), s.size() + 1); }
    void add(double d) {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        add(&bits, sizeof bits);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

void hashFrame(const Engine& run, std::size_t traceFrom, Hash& hash) {
    const std::vector<std::string>& lines = run.trace.lines();
    for (std::size_t i = traceFrom; i < lines.size(); ++i) hash.add(lines[i]);
    for (std::uint32_t id : run.stage.order()) {
        const DisplayObject& o = run.stage.at(id);
        hash.add(o.name);
        hash.add(o.source);
        for (double v :
             {double(o.kind), o.x, o.y, o.rotation, o.xScale, o.yScale, double(o.visible), double(o.sequence)})
            hash.add(v);
    }
    for (const auto& [name, value] : run.state()) {
        hash.add(name);
        hash.add(value);
    }
}

// What a road gives: the number of frames, and one hash a window.
struct Replay {
    std::int64_t frames = 0;
    std::vector<std::uint64_t> windows;

    std::string line(const std::string& scene) const {
        std::string out = scene + " " + std::to_string(frames);
        char hex[8];
        for (std::uint64_t w : windows) {
            std::snprintf(hex, sizeof hex, " %04x", unsigned(w & 0xffff));
            out += hex;
        }
        return out;
    }
};

// The road is written out as an input script as it is played.
Replay play(const Road& road, const std::string& scriptFile, std::vector<std::string>& missed) {
    std::FILE* script = std::fopen(scriptFile.c_str(), "w");
    if (!script) throw std::runtime_error("cannot write " + scriptFile);
    Replay replay;
    Hash window;
    std::size_t traceFrom = 0;
    missed = playRoad(road, kSeed, script, [&](std::int64_t frame, const Engine& run, bool last) {
        hashFrame(run, traceFrom, window);
        traceFrom = run.trace.lines().size();
        if ((frame + 1) % kWindow == 0 || last) {
            replay.windows.push_back(window.value());
            window = Hash();
        }
        if (last) replay.frames = frame;
    });
    std::fclose(script);
    return replay;
}

std::map<std::string, std::string> references() {
    std::map<std::string, std::string> lines;
    std::ifstream in(BRIMWOOD_REPLAY_REFERENCES);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines[line.substr(0, line.find(' '))] = line;
    return lines;
}

// The first window in which two reference lines differ, or -1.
std::int64_t firstDifferentWindow(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string wa, wb;
    a >> wa >> wa;  // the scene, then the number of frames
    b >> wb >> wb;
    for (std::int64_t k = 0;; ++k) {
        const bool moreA = bool(a >> wa), moreB = bool(b >> wb);
        if (!moreA && !moreB) return -1;
        if (moreA != moreB || wa != wb) return k;
    }
}

class EveryRoad : public ::testing::TestWithParam<Road> {};

TEST_P(EveryRoad, PlaysAsRecorded) {
    const Road& road = GetParam();
    const std::string scriptFile =
        ::testing::TempDir() + "road-" + road.scene + "-" + std::to_string(getpid()) + ".txt";
    std::vector<std::string> missed;
    const Replay replay = play(road, scriptFile, missed);
    const std::string actual = replay.line(road.scene);

    // Recording: each scene writes its line to the folder the script gathers them from.
    if (const char* folder = std::getenv("BRIMWOOD_RECORD_REPLAYS")) {
        std::ofstream(std::string(folder) + "/" + road.scene) << actual << "\n";
        for (const std::string& step : missed)
            std::printf("%s: gave up waiting at %s\n", road.scene.c_str(), step.c_str());
        std::remove(scriptFile.c_str());
        return;
    }
    const auto refs = references();
    const auto found = refs.find(road.scene);
    ASSERT_NE(found, refs.end()) << road.scene << " has no recorded replay: run scripts/record-replays";
    const std::string& expected = found->second;
    if (expected == actual) {
        std::remove(scriptFile.c_str());
        return;
    }
    // The dumps of the first window that differs, to set beside those of the recorded build.
    const std::int64_t window = firstDifferentWindow(expected, actual);
    const std::int64_t from = std::max<std::int64_t>(window, 0) * kWindow;
    const std::int64_t to = std::min(from + kWindow - 1, replay.frames);
    ADD_FAILURE() << road.scene << ": the replay first differs in frames " << from << " to " << to
                  << (window < 0 ? " (only the road's length differs)" : "")
                  << "\nreplay: " << replayCommand(road.scene, kSeed, scriptFile, from, to)
                  << "\nIf the change meant this, record again: scripts/record-replays";
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryRoad, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return info.param.scene; });

// Every registered scene has a road.
TEST(Roads, CoverEveryScene) {
    registerEveryScene();
    for (const std::string& name : SceneManager::registeredNames()) {
        bool found = false;
        for (const Road& road : kRoads) found |= road.scene == name;
        EXPECT_TRUE(found) << name << " has no road";
    }
}

}  // namespace
}  // namespace bw::test
