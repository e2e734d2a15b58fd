// The command a failing replay prints plays the road again: the real program, run headless with
// it, prints the trace and the dumps that the road gave when the test played it in process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

#include "replay_command.h"
#include "road_player.h"
#include "roads.h"

namespace bw::test {
namespace {

std::string readWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Where two texts first differ, line by line: its number and both lines; "" when they are the same.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = bool(std::getline(a, la)), moreB = bool(std::getline(b, lb));
        if (!moreA && !moreB) return "";
        if (moreA != moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  in process: " + (moreA ? la : "(end)") +
                   "\n  command:    " + (moreB ? lb : "(end)");
    }
}

TEST(ReplayCommand, PlaysTheRoadAsTheTestPlayedIt) {
    constexpr std::int64_t kDumpedFrames = 30;  // the road's last second
    const Road& road = *std::find_if(kRoads.begin(), kRoads.end(), [](const Road& r) { return r.scene == "topuy33"; });
    const std::string scratch = ::testing::TempDir() + "command-" + road.scene + "-" + std::to_string(getpid());
    const std::string scriptFile = scratch + ".txt", outFile = scratch + ".out";

    // In process, what the headless runner would print: each frame's trace lines, then its dump.
    std::vector<std::string> traceOfFrame;
    std::deque<std::string> lastDumps;
    std::size_t traceFrom = 0;
    std::int64_t lastFrame = 0;
    std::FILE* script = std::fopen(scriptFile.c_str(), "w");
    ASSERT_NE(script, nullptr) << scriptFile;
    playRoad(road, kRoadSeed, script, [&](std::int64_t frame, const Engine& run, bool last) {
        std::string lines;
        for (; traceFrom < run.trace.lines().size(); ++traceFrom) lines += run.trace.lines()[traceFrom] + "\n";
        traceOfFrame.push_back(lines);
        lastDumps.push_back(run.dump());
        if (lastDumps.size() > kDumpedFrames) lastDumps.pop_front();
        if (last) lastFrame = frame;
    });
    std::fclose(script);
    const std::int64_t firstDump = lastFrame - kDumpedFrames + 1;
    std::string expected;
    for (std::int64_t frame = 0; frame <= lastFrame; ++frame) {
        expected += traceOfFrame[frame];
        if (frame >= firstDump) expected += lastDumps[frame - firstDump];
    }

    const std::string command = replayCommand(road.scene, kRoadSeed, scriptFile, firstDump, lastFrame);
    const std::string args = command.substr(command.find(' '));
    const int status = std::system((BRIMWOOD_PROGRAM + args + " >" + outFile).c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    const std::string difference = firstDifference(expected, readWhole(outFile));
    std::remove(outFile.c_str());
    ASSERT_EQ(difference, "") << command;  // the script is kept for the command
    std::remove(scriptFile.c_str());
}

}  // namespace
}  // namespace bw::test
