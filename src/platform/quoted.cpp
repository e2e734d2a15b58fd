/*
 * Builds an escaped copy of a text byte by byte; the two public functions differ only in their
 * quote and limit.
 */
#include "platform/quoted.h"

#include <cstdio>

namespace bw {
namespace {

std::string quoted(std::string_view text, char quote, std::size_t longest) {
    std::string out(1, quote);
    // The limit counts bytes of the text, not of its escapes, so the result can be about four
    // times as long.
    for (std::size_t k = 0; k < text.size() && k < longest; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c == '\\' || c == quote) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            // Backslash, x, two digits and the closing null.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += quote;
    if (text.size() > longest) out += "... (cut, " + std::to_string(text.size()) + " bytes in all)";
    return out;
}

}  // namespace

std::string quotedWord(std::string_view text) { return quoted(text, '\'', kQuotedWordLength); }

std::string quotedName(std::string_view name) { return quoted(name, '"', kQuotedNameLength); }

}  // namespace bw
