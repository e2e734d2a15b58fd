#include "platform/media_headers.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace bw {
namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// One MPEG audio frame header of layer III: how long the frame is and what it holds.
struct Mp3Frame {
    std::size_t bytes = 0;
    int samples = 0;
    int sampleRate = 0;
};

std::optional<Mp3Frame> mp3Frame(std::uint32_t header) {
    static constexpr int kMpeg1Kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int kMpeg2Kbps[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr int kMpeg1Rates[4] = {44100, 48000, 32000, 0};
    if ((header >> 21) != 0x7FF) return std::nullopt;  // no frame sync
    const unsigned version = (header >> 19) & 3;       // 0: MPEG 2.5, 1: reserved, 2: MPEG 2, 3: MPEG 1
    const unsigned layer = (header >> 17) & 3;         // 1: layer III
    const unsigned bitrateIndex = (header >> 12) & 15;
    const unsigned rateIndex = (header >> 10) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
    const bool mpeg1 = version == 3;
    const int kbps = mpeg1 ? kMpeg1Kbps[bitrateIndex] : kMpeg2Kbps[bitrateIndex];
    Mp3Frame frame;
    frame.sampleRate = kMpeg1Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    frame.samples = mpeg1 ? 1152 : 576;
    frame.bytes = static_cast<std::size_t>(frame.samples / 8 * kbps * 1000 / frame.sampleRate + ((header >> 9) & 1));
    return frame;
}

std::optional<int> lengthWithinBound(std::int64_t ms, std::string& problem) {
    if (ms > kLongestSoundMs) {
        problem = "longer than " + std::to_string(kLongestSoundMs / 60000) + " minutes";
        return std::nullopt;
    }
    return static_cast<int>(ms);
}

std::optional<int> mp3LengthMs(std::string_view bytes, std::string& problem) {
    std::size_t at = 0;
    // An ID3v2 tag first: its size is stored in 7-bit bytes, plus a footer when flagged.
    if (bytes.size() >= 10 && bytes.substr(0, 3) == "ID3") {
        std::size_t size = 0;
        for (std::size_t i = 6; i < 10; ++i) size = (size << 7) | (static_cast<unsigned char>(bytes[i]) & 0x7F);
        at = 10 + size + ((bytes[5] & 0x10) ? 10 : 0);
    }
    std::int64_t samples = 0;
    int sampleRate = 0;
    // Frames at the first frame's rate follow one another to the end; whatever follows the last
    // (an ID3v1 tag) is not sound.
    while (at + 4 <= bytes.size()) {
        const std::optional<Mp3Frame> frame = mp3Frame(bigEndian(bytes, at));
        if (!frame || at + frame->bytes > bytes.size()) break;
        if (sampleRate == 0) sampleRate = frame->sampleRate;
        if (frame->sampleRate != sampleRate) break;
        samples += frame->samples;
        at += frame->bytes;
    }
    if (sampleRate == 0) {
        problem = "not an MP3 or WAV sound";
        return std::nullopt;
    }
    return lengthWithinBound(samples * 1000 / sampleRate, problem);
}

// The WAV formats the mixer is handed: plain and float samples, also in the extensible header.
constexpr std::uint32_t kWavPcm = 1;
constexpr std::uint32_t kWavFloat = 3;
constexpr std::uint32_t kWavExtensible = 0xFFFE;

// What the `fmt ` chunk says, or the reason it is not a format the mixer plays.
std::optional<std::int64_t> wavBytesPerSecond(std::string_view format, std::string& problem) {
    std::uint32_t tag = littleEndian(format, 0, 2);
    const std::uint32_t channels = littleEndian(format, 2, 2);
    const std::uint32_t rate = littleEndian(format, 4, 4);
    const std::uint32_t blockBytes = littleEndian(format, 12, 2);
    const std::uint32_t bits = littleEndian(format, 14, 2);
    if (tag == kWavExtensible && format.size() >= 40) tag = littleEndian(format, 24, 2);  // its sub-format
    auto refuse = [&](std::string why) {
        problem = std::move(why);
        return std::nullopt;
    };
    const std::string sound = "a WAV sound of ";
    if (tag != kWavPcm && tag != kWavFloat) {
        char tagText[8];
        std::snprintf(tagText, sizeof tagText, "0x%04x", static_cast<unsigned>(tag));
        return refuse(sound + "format " + tagText + " (only plain or float samples are played)");
    }
    if (channels < 1 || channels > kMostSoundChannels)
        return refuse(sound + std::to_string(channels) + " channels (1 to " + std::to_string(kMostSoundChannels) +
                      " are played)");
    if (rate < kLowestSoundRate || rate > kHighestSoundRate)
        return refuse(sound + std::to_string(rate) + " samples a second (" + std::to_string(kLowestSoundRate) + " to " +
                      std::to_string(kHighestSoundRate) + " are played)");
    if (tag == kWavPcm ? bits != 8 && bits != 16 && bits != 24 && bits != 32 : bits != 32)
        return refuse(sound + std::to_string(bits) + "-bit " + (tag == kWavPcm ? "plain" : "float") +
                      " samples (plain of 8, 16, 24 or 32 bits and float of 32 are played)");
    if (blockBytes != channels * bits / 8) return refuse("damaged (its block of samples is not its channels' samples)");
    return std::int64_t{rate} * blockBytes;
}

std::optional<int> wavLengthMs(std::string_view bytes, std::string& problem) {
    std::optional<std::int64_t> bytesPerSecond;
    // The mixer reads the chunks only as far as the RIFF size says, and wants the first format
    // chunk before the first sound.
    bytes = bytes.substr(0, 8 + std::min<std::uint64_t>(littleEndian(bytes, 4, 4), bytes.size() - 8));
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        if (size > bytes.size() - at - 8) break;
        if (id == "fmt " && !bytesPerSecond) {
            if (size < 16) break;
            bytesPerSecond = wavBytesPerSecond(bytes.substr(at + 8, size), problem);
            if (!bytesPerSecond) return std::nullopt;
        }
        if (id == "data") {
            if (!bytesPerSecond) break;
            return lengthWithinBound(std::int64_t{size} * 1000 / *bytesPerSecond, problem);
        }
        at += 8 + size + (size & 1);
    }
    problem = "a WAV file without its format or its sound";
    return std::nullopt;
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

// Inflates the image data as a drawing would, keeping nothing of it: it must be one zlib stream
// that ends where the data ends, exactly as long as its rows, each row led by a known filter.
// Returns the reason when it is not, or "".
std::string imageDataProblem(const std::vector<std::string_view>& chunks, const std::vector<PngRows>& passes) {
    std::uint64_t expected = 0;
    for (const PngRows& rows : passes) expected += rows.count * rows.bytes;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return "cannot be checked (no memory to inflate it)";
    std::string problem;
    unsigned char out[1 << 16];
    std::uint64_t inflated = 0;  // before `out`
    std::uint64_t nextRow = 0;   // where the next row's filter byte falls
    std::size_t pass = 0;
    std::uint64_t rowsLeft = passes.front().count;
    int status = Z_OK;
    for (std::size_t c = 0; c < chunks.size() && problem.empty(); ++c) {
        if (status == Z_STREAM_END) {
            if (!chunks[c].empty()) problem = "damaged (bytes after the end of its image data)";
            continue;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunks[c].data()));
        stream.avail_in = static_cast<uInt>(chunks[c].size());
        do {
            stream.next_out = out;
            stream.avail_out = sizeof out;
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                problem = std::string("damaged (its image data does not inflate: ") +
                          (stream.msg ? stream.msg : "not a zlib stream") + ")";
                break;
            }
            const std::uint64_t got = sizeof out - stream.avail_out;
            if (inflated + got > expected) {
                problem = "damaged (more image data than its size holds)";
                break;
            }
            // After the last row nextRow is `expected`, past whatever inflates.
            while (nextRow < inflated + got) {
                if (out[nextRow - inflated] > 4) {
                    problem = "damaged (a row of its image data has an unknown filter)";
                    break;
                }
                nextRow += passes[pass].bytes;
                if (--rowsLeft == 0 && ++pass < passes.size()) rowsLeft = passes[pass].count;
            }
            inflated += got;
        } while (problem.empty() && stream.avail_out == 0);
        if (problem.empty() && status == Z_STREAM_END && stream.avail_in > 0)
            problem = "damaged (bytes after the end of its image data)";
    }
    inflateEnd(&stream);
    if (problem.empty() && (status != Z_STREAM_END || inflated != expected))
        problem = "damaged (its image data ends before its size is filled)";
    return problem;
}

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
    // Compression, filter method and interlace: 0, 0, and 0 or 1.
    if (width == 0 || height == 0 || bitsPerPixel == 0 || data[10] != 0 || data[11] != 0 || data[12] > 1) {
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
    header.passes = pngPasses(header.size, bitsPerPixel, data[12] == 1);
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
    std::vector<std::string_view> imageData;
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
        if (SDL_crc32(0, bytes.data() + at + 4, length + 4) != stored)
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
            imageData.push_back(data);
        } else if (!imageData.empty()) {
            imageDataEnded = true;
        }
        if (type == "IEND") {
            if (imageData.empty()) return refuse("damaged (no image data)");
            const std::string dataProblem = imageDataProblem(imageData, header->passes);
            if (!dataProblem.empty()) return refuse(dataProblem);
            return header->size;
        }
        at += 12 + length;
    }
    return refuse("cut short");
}

std::optional<int> soundLengthMs(std::string_view bytes, std::string& problem) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        return wavLengthMs(bytes, problem);
    return mp3LengthMs(bytes, problem);
}

}  // namespace bw
