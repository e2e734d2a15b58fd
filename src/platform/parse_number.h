#pragma once
// Numbers typed by people on command lines and in input scripts, all read one way: the whole text
// is one number in decimal, with an optional minus sign (and, where it may have a fraction, a point
// and an exponent: 2.5, 1e3), nothing before or after it; its value is rounded to the nearest the
// type holds, then must be within the type's range. So -0 is 0 wherever 0 is, and 1e-400 is 0,
// while 1e400, inf and nan are not numbers.
#include <cstdint>
#include <string_view>

namespace bw {

// False, leaving `out` as it was, when `text` is not such a number.
bool parseNumber(std::string_view text, std::int64_t& out);
bool parseNumber(std::string_view text, std::uint64_t& out);
bool parseNumber(std::string_view text, double& out);

}  // namespace bw
