#pragma once
// One line per outward effect, "FRAME KIND ARGS". Kept in memory for tests; the headless runner
// writes it out.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace bw {

class Trace {
public:
    explicit Trace(const Clock& clock) : clock_(clock) {}
    void write(const std::string& kind, const std::string& args);
    const std::vector<std::string>& lines() const { return lines_; }
    void setEcho(std::FILE* out) { echo_ = out; }  // also print each line as it comes
    int echoError() const { return echoError_; }   // errno of the first line that failed to print
    void clear() { lines_.clear(); }

private:
    const Clock& clock_;
    std::vector<std::string> lines_;
    std::FILE* echo_ = nullptr;
    int echoError_ = 0;
};

// Numbers as the trace and dump print them: at most 3 decimals, no trailing zeros or point.
std::string formatNumber(double value);

}  // namespace bw
