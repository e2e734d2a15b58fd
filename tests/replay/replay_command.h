#pragma once
// The command that plays again, headless, a run a test played in process from a scene's load:
// what a failure prints, so that a person can look at the run. The replay tests check that it
// plays the very same run.
#include <cstdint>
#include <string>

namespace bw::test {

// The scene played under seed with the touches of inputFile through frame lastFrame, printing
// the trace and the dumps of frames firstDump to lastFrame.
inline std::string replayCommand(const std::string& scene, std::uint64_t seed, const std::string& inputFile,
                                 std::int64_t firstDump, std::int64_t lastFrame) {
    std::string dumps = std::to_string(firstDump);
    for (std::int64_t frame = firstDump + 1; frame <= lastFrame; ++frame) dumps += "," + std::to_string(frame);
    return "brimwood --headless --scene " + scene + " --seed " + std::to_string(seed) + " --frames " +
           std::to_string(lastFrame) + " --input " + inputFile + " --trace - --dump " + dumps;
}

}  // namespace bw::test
