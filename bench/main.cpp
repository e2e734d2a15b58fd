// Runs the benchmarks, then prints the game frame's time as a ratio to the bare world's, and a
// long session's late frame as a ratio to its early one: the machines are too noisy for their
// times to mean much on their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps each benchmark's real time per iteration, in seconds: the median when repeated.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string& name = run.run_name.function_name;
            if (median || !medians_.count(name))
                times_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median) medians_[name] = true;
        }
    }
    void printRatio(const std::string& over, const std::string& under) const {
        if (!times_.count(over) || !times_.count(under)) return;
        std::printf("%s / %s: %.2f\n", over.c_str(), under.c_str(), times_.at(over) / times_.at(under));
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("gameFrame", "bareWorldStep");
    reporter.printRatio("gameFrame", "bareWorldStepMovingBodiesOnce");
    reporter.printRatio("lateFrameOfLongSession", "earlyFrameOfLongSession");
    return 0;
}
