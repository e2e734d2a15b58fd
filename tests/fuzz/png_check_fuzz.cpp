// The image check on any bytes. What it takes has a size within the game's bounds and decodes as
// the window decodes it, so that damage is found at load; what it refuses gets a one-line reason.
// The image data's zlib header check bits and Adler-32, then each chunk's checksum, are written
// afresh first, as random bytes almost never carry right ones and the check would stop there,
// short of the window and the rows.
#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../platform/png_file.h"
#include "fuzz_checks.h"
#include "platform/png_check.h"

using namespace bw;

namespace {

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// Calls `visit(at, length)` for every whole chunk after the signature, `at` being where it starts.
template <typename Visit> void forEachChunk(const std::string& bytes, Visit visit) {
    for (std::size_t at = 8; bytes.size() >= at + 12;) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - 12) break;
        visit(at, length);
        at += 12 + length;
    }
}

// The bytes with the checksum of every whole chunk made right.
std::string withRightChecksums(std::string bytes) {
    forEachChunk(bytes, [&](std::size_t at, std::uint32_t length) {
        putBigEndian(bytes, at + 8 + length, SDL_crc32(0, bytes.data() + at + 4, length + 4));
    });
    return bytes;
}

struct DeflateEnd {
    std::size_t at;       // the byte after the stream
    std::uint32_t adler;  // of what it inflates to
};

// Where the deflate stream that starts at `at` ends, inflated with the widest window; nothing when
// it does not inflate, or inflates past what any image's rows hold (8 bytes a pixel and filters).
std::optional<DeflateEnd> deflateStreamEnd(const std::string& data, std::size_t at) {
    constexpr std::uint64_t kMostRowBytes = 9 * kLargestImagePixels;
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + at));
    stream.avail_in = static_cast<uInt>(data.size() - at);
    uLong adler = adler32(0, nullptr, 0);
    static unsigned char out[1 << 16];
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= kMostRowBytes) {
        stream.next_out = out;
        stream.avail_out = sizeof out;
        status = inflate(&stream, Z_NO_FLUSH);
        adler = adler32(adler, out, static_cast<uInt>(sizeof out - stream.avail_out));
    }
    const std::size_t end = at + stream.total_in;
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return DeflateEnd{end, static_cast<std::uint32_t>(adler)};
}

// The bytes with the image data's zlib header check bits made right, and the Adler-32 after its
// deflate stream, where there is room for one.
std::string withRightStreamChecks(std::string bytes) {
    std::string data;                 // the image data chunks' bytes, one after another
    std::vector<std::size_t> fileAt;  // where each of them stands in `bytes`
    forEachChunk(bytes, [&](std::size_t at, std::uint32_t length) {
        if (bytes.compare(at + 4, 4, "IDAT") != 0) return;
        for (std::size_t i = at + 8; i < at + 8 + length; ++i) {
            data += bytes[i];
            fileAt.push_back(i);
        }
    });
    if (data.size() < 2) return bytes;
    data[1] = test::zlibHeaderChecked(data[0], data[1]);
    const bool deflateWithoutDictionary = (data[0] & 0x0f) == 8 && (data[1] & 0x20) == 0;
    if (deflateWithoutDictionary)
        if (const std::optional<DeflateEnd> end = deflateStreamEnd(data, 2); end && end->at + 4 <= data.size())
            putBigEndian(data, end->at, end->adler);
    for (std::size_t i = 0; i < data.size(); ++i) bytes[fileAt[i]] = data[i];
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes =
        withRightChecksums(withRightStreamChecks(std::string(reinterpret_cast<const char*>(data), size)));
    std::string problem;
    const std::optional<ImageSize> image = pngSize(bytes, problem);
    if (!image) {
        fuzz::requireMessage(problem, "an image's problem");
        return 0;
    }
    const std::uint64_t width = image->width, height = image->height;
    const std::string sizeText = std::to_string(width) + " x " + std::to_string(height);
    fuzz::require(width >= 1 && height >= 1 && width <= kLargestImageSide && height <= kLargestImageSide &&
                      width * height <= kLargestImagePixels,
                  "an image outside the bounds taken", sizeText);
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    fuzz::require(surface != nullptr, "an image taken that does not decode", IMG_GetError());
    const bool sameSize = surface->w == image->width && surface->h == image->height;
    SDL_FreeSurface(surface);
    fuzz::require(sameSize, "an image that decodes to another size than its header's", sizeText);
    return 0;
}
