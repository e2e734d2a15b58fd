/*
 * Builds trace lines stamped with the clock's frame, stores each and optionally echoes it, and
 * formats numbers compactly.
 */
#include "platform/trace.h"

#include <cerrno>
#include <cstdio>

namespace bw {

void Trace::write(const std::string& kind, const std::string& args) {
    std::string line = std::to_string(clock_.frame()) + " " + kind;
    if (!args.empty()) line += " " + args;
    // A failed print keeps only the first errno; the line is stored regardless.
    if (echo_ && std::fprintf(echo_, "%s\n", line.c_str()) < 0 && echoError_ == 0) echoError_ = errno;
    lines_.push_back(std::move(line));
}

std::string formatNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    // Infinities and NaN have no point and stay as printed.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // -0.0004 prints as -0.000 and is trimmed to -0.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace bw
