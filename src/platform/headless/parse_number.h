#pragma once
// Numbers typed by people on command lines and in input scripts.
#include <charconv>
#include <string>

namespace bw {

// Reads the whole of `text` as a number; false when it is empty, out of range or has anything left over.
template <typename Number>
bool parseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace bw
