#pragma once
// Text from outside the program (a word someone typed, a file's name) fit to show in a one-line
// message: in quotes, with unprintable bytes, backslashes and the quote itself escaped ("\x0a",
// "\\", "\'"), so that no newline splits the message and no escape sequence reaches the terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace bw {

// A word, in single quotes; of a longer one only the first kQuotedWordLength bytes, its full
// length marked after it.
std::string quotedWord(std::string_view text);
constexpr std::size_t kQuotedWordLength = 40;

// A file's name, in double quotes, whole unless past kQuotedNameLength bytes (longer than any
// path a file can have).
std::string quotedName(std::string_view name);
constexpr std::size_t kQuotedNameLength = 4096;

}  // namespace bw
