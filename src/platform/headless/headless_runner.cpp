/*
 * Runs a plan from start to end without a window. The constructor reads the script and opens the
 * trace, run queues each frame's touches before the engine runs that frame, and record then writes
 * what the plan wants of it. Trace lines and dumps share one stream, so they stay in the order
 * they happened.
 */
#include "platform/headless/headless_runner.h"

#include <cerrno>

#include "platform/engine.h"
#include "platform/headless/output_file.h"
#include "platform/headless/software_canvas.h"
#include "platform/quoted.h"

namespace bw {

HeadlessRunner::HeadlessRunner(Engine& engine, HeadlessPlan plan) : engine_(engine), plan_(std::move(plan)) {
    // Read before the trace is opened, so that a bad script fails without emptying an existing
    // trace file.
    if (!plan_.inputFile.empty()) touches_.emplace(InputScript::read(plan_.inputFile));
    if (plan_.traceFile == "-") {
        traceOut_ = stdout;
    } else if (!plan_.traceFile.empty()) {
        traceOut_ = std::fopen(plan_.traceFile.c_str(), "w");
        if (!traceOut_) writeFailed(outputName(), errno);
    }
    engine_.audio.setBackend(nullptr);
    engine_.trace.setEcho(traceOut_);
}

HeadlessRunner::~HeadlessRunner() {
    engine_.trace.setEcho(nullptr);
    if (traceOut_ && traceOut_ != stdout) std::fclose(traceOut_);
}

void HeadlessRunner::run() {
    // Frame 0 is the state after the load, before any touch or timer.
    record(0);
    for (std::int64_t frame = 1; frame <= plan_.frames; ++frame) {
        if (touches_) touches_->queueTouchesOf(frame, engine_.input);
        engine_.runFrame();
        record(frame);
    }
    engine_.trace.setEcho(nullptr);
    // Fetched before traceOut_ is cleared, as output() would then fall back to standard output;
    // once cleared, the destructor leaves the stream to finishWriting.
    std::FILE* out = output();
    traceOut_ = nullptr;
    finishWriting(out, outputName());
}

std::FILE* HeadlessRunner::output() const { return traceOut_ ? traceOut_ : stdout; }

std::string HeadlessRunner::outputName() const {
    if (plan_.traceFile.empty() || plan_.traceFile == "-") return "standard output";
    return "the trace " + quotedName(plan_.traceFile);
}

void HeadlessRunner::record(std::int64_t frame) {
    if (plan_.dumpFrames.count(frame) && std::fputs(engine_.dump().c_str(), output()) == EOF)
        writeFailed(outputName(), errno);
    // Asked every frame, so that a failed trace write ends the run there and not after the last
    // frame.
    if (engine_.trace.echoError() != 0) writeFailed(outputName(), engine_.trace.echoError());
    for (const HeadlessPlan::Screenshot& shot : plan_.screenshots) {
        if (shot.frame != frame) continue;
        if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>(engine_.assets);
        canvas_->draw(engine_.stage);
        canvas_->savePng(shot.file);
    }
}

}  // namespace bw
