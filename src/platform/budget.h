#pragma once
// What the files of one kind take together as the window holds them, each counted once, at its
// size when last read: a file that would take them past the limit is refused, so that no folder
// takes the window past its bound.
#include <cstdint>
#include <map>
#include <string>

namespace bw {

class Budget {
public:
    explicit Budget(std::uint64_t limit) : limit_(limit) {}

    // Counts the file at `amount` in place of what it counted before; false, counting it as
    // before, when that would pass the limit.
    bool admit(const std::string& file, std::uint64_t amount);
    std::uint64_t limit() const { return limit_; }
    void clear();

private:
    std::map<std::string, std::uint64_t> counted_;
    std::uint64_t total_ = 0;  // of every file in counted_
    std::uint64_t limit_;
};

}  // namespace bw
