#pragma once
// What every harness asks of the game: a broken rule stops the run so that libFuzzer keeps the
// input, and a message meant for a person is one printable line.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bw::fuzz {

[[noreturn]] inline void broken(const std::string& rule, const std::string& detail) {
    std::fprintf(stderr, "broken: %s\n%s\n", rule.c_str(), detail.c_str());
    std::abort();
}

inline void require(bool holds, const std::string& rule, const std::string& detail = "") {
    if (!holds) broken(rule, detail);
}

// Not empty, and printable ASCII only: no newline to split it, no escape to reach the terminal.
inline bool printableLine(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

inline void requireMessage(const std::string& message, const std::string& of) {
    require(printableLine(message), of + " is not one printable line", "[" + message + "]");
}

}  // namespace bw::fuzz
