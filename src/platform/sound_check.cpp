#include "platform/sound_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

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
}  // namespace

std::optional<int> soundLengthMs(std::string_view bytes, std::string& problem) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        return wavLengthMs(bytes, problem);
    return mp3LengthMs(bytes, problem);
}

}  // namespace bw
