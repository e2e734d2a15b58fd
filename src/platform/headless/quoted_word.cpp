/*
 * Builds the quoted form byte by byte, so multi-byte characters come out as escapes.
 */
#include "platform/headless/quoted_word.h"

#include <cstdio>

namespace bw {

std::string quotedWord(const std::string& text) {
    std::string out = "'";
    // The limit counts input bytes: forty zero bytes give 160 characters between the quotes.
    for (std::size_t k = 0; k < text.size() && k < kQuotedWordLength; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {
            // Backslash, x, two hex digits and the terminating null fill it exactly.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += "'";
    if (text.size() > kQuotedWordLength) out += "... (cut, " + std::to_string(text.size()) + " bytes in all)";
    return out;
}

}  // namespace bw
