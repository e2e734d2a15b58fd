#pragma once
// A word someone typed, fit to show in a one-line message.
#include <string>

namespace bw {

// The text in single quotes: unprintable bytes and backslashes escaped ("\x00", "\\"), and
// only the first kQuotedWordLength bytes of a longer text, its full length marked after it.
std::string quotedWord(const std::string& text);
constexpr std::size_t kQuotedWordLength = 40;

}  // namespace bw
