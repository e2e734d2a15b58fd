#pragma once
// Files the headless run writes: every failed write or close is an error that names the file
// and the reason, never a run reported as done.
#include <cstdio>
#include <string>

namespace bw {

// Throws std::runtime_error: "cannot write NAME: reason".
[[noreturn]] void writeFailed(const std::string& name, int error);
// Flushes standard output, or closes any other file; throws std::runtime_error on failure.
void finishWriting(std::FILE* out, const std::string& name);

}  // namespace bw
