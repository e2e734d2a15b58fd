#include "platform/parse_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bw {
namespace {

template <typename Number> bool readWhole(std::string_view text, Number& out, std::errc& error) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, out);
    error = ec;
    return !text.empty() && stop == end;
}

}  // namespace

bool parseNumber(std::string_view text, std::int64_t& out) {
    std::int64_t value = 0;
    std::errc error{};
    if (!readWhole(text, value, error) || error != std::errc()) return false;
    out = value;
    return true;
}

bool parseNumber(std::string_view text, std::uint64_t& out) {
    // A minus sign is read as in a signed number: -0 is 0, and below 0 is out of range.
    const bool minus = text.substr(0, 1) == "-";
    std::uint64_t value = 0;
    std::errc error{};
    if (!readWhole(text.substr(minus ? 1 : 0), value, error) || error != std::errc() || (minus && value != 0))
        return false;
    out = value;
    return true;
}

bool parseNumber(std::string_view text, double& out) {
    double value = 0;
    std::errc error{};
    if (!readWhole(text, value, error)) return false;
    // Out of range is too near 0 or too far from it: the first rounds (to 0 or to a tiny
    // number), the second has no nearest value.
    if (error == std::errc::result_out_of_range)
        value = std::strtod(std::string(text).c_str(), nullptr);
    else if (error != std::errc())
        return false;
    if (!std::isfinite(value)) return false;
    out = value == 0 ? 0 : value;  // -0 is 0
    return true;
}

}  // namespace bw
