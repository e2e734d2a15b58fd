#pragma once
// The command line: what to run, and for how long, and what to record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"

namespace bw {

struct Options {
    bool help = false;        // print the usage and stop
    bool listScenes = false;  // print the scene names and stop
    bool headless = false;
    std::string scene;                   // empty: start-up, which enters topuy33
    std::optional<std::int64_t> frames;  // headless default: kDefaultHeadlessFrames; window: until closed
    std::uint64_t seed = 1;
    HeadlessPlan record;  // input, trace, dumps and screenshots; its frames come from `frames`
    std::string platform;
    std::string assetDir;
};

constexpr std::int64_t kDefaultHeadlessFrames = 900;

// Fills `options`, or returns false with a one-line reason in `error`.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// Why the folder given to --assets cannot hold the game's art (missing, not a folder, or with no
// image or sound in it), or "" when it may.
std::string assetFolderProblem(const std::string& dir);

const char* usageText();

}  // namespace bw
