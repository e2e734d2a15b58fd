#pragma once
// The recording backend: runs frames as fast as it can, feeds them scripted touches, and
// writes the trace, object dumps and screenshots that tests and scripts read.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/script_player.h"

namespace bw {

class Engine;
class SoftwareCanvas;

struct HeadlessPlan {
    std::int64_t frames = 0;
    std::string inputFile;  // empty: no touches
    std::string traceFile;  // empty: no trace; "-": standard output
    std::set<std::int64_t> dumpFrames;
    struct Screenshot {
        std::int64_t frame = 0;
        std::string file;
    };
    std::vector<Screenshot> screenshots;
};

class HeadlessRunner {
public:
    // Reads the input script (throws InputScriptError or DamagedInputScript) and opens the trace
    // (throws std::runtime_error). Make it before the scene loads, so that the load is traced.
    HeadlessRunner(Engine& engine, HeadlessPlan plan);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // After the load (frame 0): runs frames 1 to N. Dumps go where the trace goes, or to
    // standard output when there is no trace. Throws std::runtime_error when a write fails.
    void run();

private:
    void record(std::int64_t frame);
    std::FILE* output() const;  // where the trace and the dumps go
    std::string outputName() const;

    Engine& engine_;
    HeadlessPlan plan_;
    std::optional<ScriptPlayer> touches_;  // none without a script
    std::FILE* traceOut_ = nullptr;
    std::unique_ptr<SoftwareCanvas> canvas_;  // made for the first screenshot
};

}  // namespace bw
