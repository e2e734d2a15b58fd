// Touches played into a scene for ten seconds: the first byte picks topuy33 or demosi5, each
// three bytes after it make one touch. No frame may throw, and no dump may hold a number that is
// not finite. The touches are written as an input script, so a failure replays on the command
// line.
#include <cstdint>
#include <sstream>
#include <string>

#include "../replay/replay_command.h"
#include "fuzz_checks.h"
#include "game/globals.h"
#include "main/every_scene.h"
#include "platform/engine.h"
#include "platform/headless/script_player.h"

using namespace bw;

namespace {

constexpr std::int64_t kFrames = 300;
constexpr std::int64_t kDumpEvery = 10;
// Taps all in one frame stay within the input script's bound on a frame's touches.
constexpr std::size_t kMostTouches = kMostTouchesInAFrame / 2;

// One touch from three bytes: its kind and the frames waited since the last touch (0 to 15), then
// a point on the field or a little beyond its edges.
std::string touchScript(const std::uint8_t* data, std::size_t size) {
    static constexpr const char* kKinds[4] = {"touch began", "touch moved", "touch ended", "tap"};
    std::string script;
    std::int64_t frame = 1;
    for (std::size_t at = 0; at + 3 <= size && at / 3 < kMostTouches; at += 3) {
        frame += data[at] / 16;
        if (frame > kFrames) break;
        const int x = data[at + 1] * 2 - 15;      // -15 to 495
        const int y = data[at + 2] * 4 / 3 - 10;  // -10 to 330
        script += std::to_string(frame) + " " + kKinds[data[at] % 4] + " " + std::to_string(x) + " " +
                  std::to_string(y) + "\n";
    }
    return script;
}

// The first line of the dump holding "nan" or "inf" as a number, or "". Texts are in quotes.
std::string nonFiniteLine(const std::string& dump) {
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        std::string numbers = line;
        const std::size_t open = numbers.find('"');
        if (open != std::string::npos) numbers.erase(open, numbers.rfind('"') - open + 1);
        std::istringstream words(numbers);
        for (std::string word; words >> word;) {
            const std::string value = word.substr(word.find('=') + 1);
            const std::string bare = value[0] == '-' ? value.substr(1) : value;
            if (bare == "nan" || bare == "inf") return line;
        }
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string scene = data[0] % 2 ? "demosi5" : "topuy33";
    const std::string script = touchScript(data + 1, size - 1);
    ScriptPlayer touches(InputScript(script, "fuzz touches"));

    registerEveryScene();
    RunConfig config;
    config.assetDir = BRIMWOOD_FUZZ_ASSETS;
    Engine engine(config);
    resetGlobals();
    std::int64_t frame = 0;
    // The command that plays the run again up to the frame that broke, and dumps that frame.
    auto replay = [&] {
        return bw::test::replayCommand(scene, config.seed, "FILE", frame, frame) + ", FILE holding:\n" + script;
    };
    try {
        engine.scenes.enter(scene);
        for (frame = 1; frame <= kFrames; ++frame) {
            touches.queueTouchesOf(frame, engine.input);
            engine.runFrame();
            if (frame % kDumpEvery != 0) continue;
            const std::string line = nonFiniteLine(engine.dump());
            if (!line.empty())
                fuzz::broken("a number that is not finite in the dump of frame " + std::to_string(frame),
                             line + "\n" + replay());
        }
    } catch (const std::exception& e) {
        fuzz::broken("frame " + std::to_string(frame) + " threw: " + e.what(), replay());
    }
    return 0;
}
