#pragma once
// PNG files made for the tests, chunk by chunk, with right checksums over whatever they hold.
#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace bw::test {

inline std::string bigEndian32(std::uint32_t value) {
    std::string out;
    for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + body +
           bigEndian32(SDL_crc32(0, body.data(), body.size()));
}

// The header chunk: 8-bit RGBA unless told otherwise.
inline std::string pngHeader(std::uint32_t width, std::uint32_t height, int depth = 8, int colourType = 6,
                             int interlace = 0) {
    return pngChunk("IHDR", bigEndian32(width) + bigEndian32(height) + static_cast<char>(depth) +
                                static_cast<char>(colourType) + '\0' + '\0' + static_cast<char>(interlace));
}

// `raw` as a zlib stream of stored (uncompressed) blocks.
inline std::string zlibStored(const std::string& raw) {
    std::string out = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        out += static_cast<char>(at + n == raw.size() ? 1 : 0);
        for (std::uint32_t v : {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(~n & 0xffff)})
            out += static_cast<char>(v & 0xff), out += static_cast<char>(v >> 8);
        out += raw.substr(at, n);
        at += n;
    } while (at < raw.size());
    return out + bigEndian32((b << 16) | a);
}

// A zlib header's second byte with its check bits made right for the first.
inline char zlibHeaderChecked(unsigned char first, unsigned char second) {
    const unsigned flags = second & 0xe0;
    return static_cast<char>(flags | (31 - (first * 256u + flags) % 31) % 31);
}

// `raw` deflated by zlib with a window of 2^`windowBits` bytes (9 to 15), under a header that
// names 2^`headerBits` (8 to 15): a smaller one than the stream's own leaves its matches reaching
// further back than the window it names.
inline std::string zlibDeflated(const std::string& raw, int windowBits, int headerBits) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, raw.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    out[0] = static_cast<char>(((headerBits - 8) << 4) | 8);
    out[1] = zlibHeaderChecked(out[0], out[1]);
    return out;
}

// A whole PNG: the signature, the chunks, and the end chunk.
inline std::string pngOf(std::initializer_list<std::string> chunks) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    for (const std::string& chunk : chunks) out += chunk;
    return out + pngChunk("IEND", "");
}

// A whole PNG of one image data chunk.
inline std::string pngFile(const std::string& header, const std::string& imageData) {
    return pngOf({header, pngChunk("IDAT", imageData)});
}

}  // namespace bw::test
