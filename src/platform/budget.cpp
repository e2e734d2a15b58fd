/*
 * Keeps a running total beside the amounts by file, so that admitting one needs no summing.
 */
#include "platform/budget.h"

namespace bw {

bool Budget::admit(const std::string& file, std::uint64_t amount) {
    const auto known = counted_.find(file);
    // With limit 10, total 8 and this file at 3, others is 5, so up to 5 is admitted.
    const std::uint64_t others = total_ - (known != counted_.end() ? known->second : 0);
    if (others + amount > limit_) return false;
    counted_[file] = amount;
    total_ = others + amount;
    return true;
}

void Budget::clear() {
    counted_.clear();
    total_ = 0;
}

}  // namespace bw
