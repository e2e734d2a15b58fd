// The command line on any arguments (the fuzz bytes split at each NUL): a line it refuses gets a
// one-line reason, and one it takes records only frames that run; an --assets folder it names is
// judged with a one-line reason too.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "main/options.h"

using namespace bw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[k]);
    }
    Options options;
    std::string error;
    if (!parseOptions(args, options, error)) {
        fuzz::requireMessage(error, "a command-line error");
        return 0;
    }
    const std::int64_t last = options.frames.value_or(kDefaultHeadlessFrames);
    fuzz::require(last >= 0, "a negative number of frames taken", std::to_string(last));
    for (const std::int64_t frame : options.record.dumpFrames)
        fuzz::require(frame >= 0 && frame <= last, "a dump of a frame that never runs taken", std::to_string(frame));
    for (const HeadlessPlan::Screenshot& shot : options.record.screenshots)
        fuzz::require(shot.frame >= 0 && shot.frame <= last && !shot.file.empty(),
                      "a screenshot of a frame that never runs taken", std::to_string(shot.frame));
    if (!options.assetDir.empty()) {
        const std::string problem = assetFolderProblem(options.assetDir);
        if (!problem.empty()) fuzz::requireMessage(problem, "an --assets error");
    }
    return 0;
}
