#pragma once
// The one way the program reads a file: whole, within a bound, and only a file that ends.
#include <cstddef>
#include <optional>
#include <string>

namespace bw {

// Bounds far above what the game's own files need (its largest, a sound, is under 1 MB; an hour
// of scripted touches a few MB): a file past one is damaged, not a reason to run out of memory.
constexpr std::size_t kImageFileLimit = std::size_t{64} << 20;
constexpr std::size_t kSoundFileLimit = std::size_t{64} << 20;
constexpr std::size_t kFontFileLimit = std::size_t{64} << 20;
constexpr std::size_t kInputScriptLimit = std::size_t{64} << 20;

// Why a file was not read: it could not be opened (missing, a folder, no permission), or it
// opened but is not a whole file within its bound (`damaged`: too large, a device or a FIFO
// that may never end, a read error).
struct ReadProblem {
    std::string reason;
    bool damaged = false;
};

// The whole file, at most `limit` bytes, or nothing with the reason in `problem`. Opening never
// waits, not even on a FIFO without a writer.
std::optional<std::string> readFile(const std::string& path, std::size_t limit, ReadProblem& problem);

}  // namespace bw
