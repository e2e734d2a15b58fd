#include "platform/png_check.h"

#include <pnglibconf.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <vector>

namespace bw {
namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
// The bits of one pixel, or 0 when the depth does not go with the colour type.
unsigned pngBitsPerPixel(unsigned colourType, unsigned depth) {
    const bool byteDepth = depth == 8 || depth == 16;
    const bool anyDepth = depth == 1 || depth == 2 || depth == 4 || byteDepth;
    switch (colourType) {
        case 0: return anyDepth ? depth : 0;                 // grey
        case 2: return byteDepth ? 3 * depth : 0;            // red, green, blue
        case 3: return anyDepth && depth != 16 ? depth : 0;  // palette
        case 4: return byteDepth ? 2 * depth : 0;            // grey, alpha
        case 6: return byteDepth ? 4 * depth : 0;            // red, green, blue, alpha
        default: return 0;
    }
}

// The rows of one pass over the image, each its filter byte and its pixels.
struct PngRows {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
};

// The image data's passes: the whole image, or the seven of an interlaced one that has pixels.
std::vector<PngRows> pngPasses(ImageSize size, unsigned bitsPerPixel, bool interlaced) {
    struct Pass {
        int x, y, dx, dy;
    };
    static constexpr Pass kWhole[] = {{0, 0, 1, 1}};
    static constexpr Pass kInterlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<PngRows> passes;
    for (const Pass& p : interlaced ? std::span<const Pass>(kInterlaced) : std::span<const Pass>(kWhole)) {
        const std::uint64_t width = size.width > p.x ? (size.width - p.x + p.dx - 1) / p.dx : 0;
        const std::uint64_t height = size.height > p.y ? (size.height - p.y + p.dy - 1) / p.dy : 0;
        if (width > 0 && height > 0) passes.push_back({height, 1 + (width * bitsPerPixel + 7) / 8});
    }
    return passes;
}

// How much of a chunk the decoder (libpng) hands zlib at a time, as libpng was built. The test
// APngsMatchesReachNoFurtherBackThanItsWindow holds the check to libpng's own verdicts around it.
constexpr std::size_t kDecoderReadSize = PNG_IDAT_READ_SIZE;

// Inflates the image data as a drawing would, a chunk at a time as the chunks are walked, keeping
// nothing of it: it must be one zlib stream that ends where the data ends, exactly as long as its
// rows, each row led by a known filter. The window is the one the stream's header names, and zlib
// measures how far back a match may reach from where each call starts, so the calls are the
// decoder's: a row at a time, from pieces of kDecoderReadSize. A larger call would take matches
// that reach past the window, which the decoder refuses.
class ImageDataCheck {
public:
    explicit ImageDataCheck(const std::vector<PngRows>& passes) : passes_(passes) {
        for (const PngRows& rows : passes_) expected_ += rows.count * rows.bytes;
        rowsLeft_ = passes_.front().count;
        started_ = inflateInit2(&stream_, 0) == Z_OK;
    }
    ~ImageDataCheck() {
        if (started_) inflateEnd(&stream_);
    }
    // zlib's state points back at its stream, so the check stays where it was made.
    ImageDataCheck(const ImageDataCheck&) = delete;
    ImageDataCheck& operator=(const ImageDataCheck&) = delete;

    // The next chunk's data; returns the reason when the data so far is not such a stream, or "".
    std::string add(std::string_view chunk) {
        if (!started_) return "cannot be checked (no memory to inflate it)";
        for (std::size_t at = 0; at < chunk.size(); at += kDecoderReadSize) {
            const std::string problem = addPiece(chunk.substr(at, kDecoderReadSize));
            if (!problem.empty()) return problem;
        }
        return "";
    }

    // After the last chunk; returns the reason when the stream or the rows are not whole, or "".
    std::string finish() const {
        if (status_ != Z_STREAM_END || inflated_ != expected_)
            return "damaged (its image data ends before its size is filled)";
        return "";
    }

private:
    // One piece of a chunk, inflated a row at a time.
    std::string addPiece(std::string_view piece) {
        if (status_ == Z_STREAM_END) return "damaged (bytes after the end of its image data)";
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream_.avail_in = static_cast<uInt>(piece.size());
        do {
            stream_.next_out = out_;
            stream_.avail_out = static_cast<uInt>(untilRowEnd());
            const uInt asked = stream_.avail_out;
            status_ = inflate(&stream_, Z_NO_FLUSH);
            if (status_ == Z_NEED_DICT) return "damaged (its image data asks for a preset dictionary)";
            if (status_ != Z_OK && status_ != Z_STREAM_END && status_ != Z_BUF_ERROR)
                return std::string("damaged (its image data does not inflate: ") +
                       (stream_.msg ? stream_.msg : "not a zlib stream") + ")";
            const std::uint64_t got = asked - stream_.avail_out;
            if (inflated_ + got > expected_) return "damaged (more image data than its size holds)";
            // After the last row nextRow_ is `expected_`, past whatever inflates.
            while (nextRow_ < inflated_ + got) {
                if (out_[nextRow_ - inflated_] > 4) return "damaged (a row of its image data has an unknown filter)";
                nextRow_ += passes_[pass_].bytes;
                if (--rowsLeft_ == 0 && ++pass_ < passes_.size()) rowsLeft_ = passes_[pass_].count;
            }
            inflated_ += got;
        } while (stream_.avail_out == 0);
        if (status_ == Z_STREAM_END && stream_.avail_in > 0) return "damaged (bytes after the end of its image data)";
        return "";
    }

    // What the next call may give: the rest of the row it is in (no row is longer than `out_`),
    // or past the last row, room to see that more follows.
    std::uint64_t untilRowEnd() const {
        if (inflated_ < nextRow_) return nextRow_ - inflated_;
        if (inflated_ < expected_) return passes_[pass_].bytes;
        return sizeof out_;
    }

    const std::vector<PngRows>& passes_;
    std::uint64_t expected_ = 0;
    z_stream stream_{};
    bool started_ = false;
    int status_ = Z_OK;
    unsigned char out_[1 << 16];
    std::uint64_t inflated_ = 0;  // before `out_`
    std::uint64_t nextRow_ = 0;   // where the next row's filter byte falls
    std::size_t pass_ = 0;
    std::uint64_t rowsLeft_ = 0;
};

// Four letters, and of the chunks a decoder must know (an upper-case first letter) only the
// standard ones. Returns the reason when not, or "".
std::string pngChunkTypeProblem(std::string_view type) {
    if (!std::all_of(type.begin(), type.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return "damaged (a chunk of no PNG type)";
    const bool needed = std::isupper(static_cast<unsigned char>(type[0]));
    if (needed && type != "IHDR" && type != "PLTE" && type != "IDAT" && type != "IEND")
        return "damaged (a needed chunk " + std::string(type) + " that no decoder knows)";
    return "";
}

struct PngHeader {
    ImageSize size;
    std::vector<PngRows> passes;
    bool needsPalette = false;
};

// What the image header says, within the bounds, or nothing with the reason in `problem`.
std::optional<PngHeader> pngHeader(std::string_view data, std::string& problem) {
    if (data.size() != 13) {
        problem = "damaged (a bad image header)";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(data, 0);
    const std::uint32_t height = bigEndian(data, 4);
    const unsigned bitsPerPixel =
        pngBitsPerPixel(static_cast<unsigned char>(data[9]), static_cast<unsigned char>(data[8]));
    const unsigned interlace = static_cast<unsigned char>(data[12]);
    // Compression, filter method and interlace: 0, 0, and 0 or 1.
    if (width == 0 || height == 0 || bitsPerPixel == 0 || data[10] != 0 || data[11] != 0 || interlace > 1) {
        problem = "damaged (a bad image header)";
        return std::nullopt;
    }
    if (width > kLargestImageSide || height > kLargestImageSide ||
        std::uint64_t{width} * height > kLargestImagePixels) {
        problem = "too large: " + std::to_string(width) + " x " + std::to_string(height) + " (at most " +
                  std::to_string(kLargestImageSide) + " a side and " + std::to_string(kLargestImagePixels) + " pixels)";
        return std::nullopt;
    }
    PngHeader header;
    header.size = ImageSize{static_cast<int>(width), static_cast<int>(height)};
    header.passes = pngPasses(header.size, bitsPerPixel, interlace == 1);
    header.needsPalette = data[9] == 3;
    return header;
}
}  // namespace

std::optional<ImageSize> pngSize(std::string_view bytes, std::string& problem) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    auto refuse = [&](std::string why) {
        problem = std::move(why);
        return std::nullopt;
    };
    if (bytes.substr(0, 8) != kSignature) return refuse("not a PNG image");
    std::optional<PngHeader> header;
    bool hasPalette = false;
    std::optional<ImageDataCheck> imageData;
    bool imageDataEnded = false;
    for (std::size_t at = 8;;) {
        if (bytes.size() - at < 12) break;
        const std::uint32_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) break;
        const std::string_view data = bytes.substr(at + 8, length);
        const std::uint32_t stored = bigEndian(bytes, at + 8 + length);
        // The type first: only a type of four letters may be named in the message.
        const std::string typeProblem = pngChunkTypeProblem(type);
        if (!typeProblem.empty()) return refuse(typeProblem);
        if (crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4) != stored)
            return refuse("damaged (bad checksum of its " + std::string(type) + " chunk)");
        if (!header) {
            if (type != "IHDR") return refuse("damaged (no image header)");
            header = pngHeader(data, problem);
            if (!header) return std::nullopt;
        } else if (type == "IHDR") {
            return refuse("damaged (a second image header)");
        }
        if (type == "PLTE") {
            if (hasPalette) return refuse("damaged (a second palette)");
            if (length == 0 || length % 3 != 0 || length > 3 * 256) return refuse("damaged (a bad palette)");
            hasPalette = true;
        }
        if (type == "IDAT") {
            if (imageDataEnded) return refuse("damaged (its image data is split by other chunks)");
            if (header->needsPalette && !hasPalette) return refuse("damaged (its palette is missing)");
            if (!imageData) imageData.emplace(header->passes);
            const std::string dataProblem = imageData->add(data);
            if (!dataProblem.empty()) return refuse(dataProblem);
        } else if (imageData) {
            imageDataEnded = true;
        }
        if (type == "IEND") {
            if (!imageData) return refuse("damaged (no image data)");
            const std::string dataProblem = imageData->finish();
            if (!dataProblem.empty()) return refuse(dataProblem);
            return header->size;
        }
        at += 12 + length;
    }
    return refuse("cut short");
}
}  // namespace bw
