#include "platform/sound_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/mp3_stream.h"

namespace bw {
namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<int> lengthWithinBound(std::int64_t ms, std::string& problem) {
    if (ms > kLongestSoundMs) {
        problem = "longer than " + std::to_string(kLongestSoundMs / 60000) + " minutes";
        return std::nullopt;
    }
    return static_cast<int>(ms);
}

std::optional<CheckedSound> checkMp3(std::string_view bytes, std::string& problem) {
    Mp3Stream stream(bytes);
    if (!stream.walk(problem)) return std::nullopt;
    CheckedSound sound;
    sound.kind = CheckedSound::Kind::mp3;
    sound.frames = stream.samples();
    sound.layout = {.rate = static_cast<int>(stream.rate()), .channels = stream.channels()};
    const std::optional<int> length = lengthWithinBound(sound.frames * 1000 / sound.layout.rate, problem);
    if (!length) return std::nullopt;
    sound.lengthMs = *length;
    return sound;
}

// The WAV formats the mixer is handed: plain and float samples, also in the extensible header.
constexpr std::uint32_t kWavPcm = 1;
constexpr std::uint32_t kWavFloat = 3;
constexpr std::uint32_t kWavExtensible = 0xFFFE;
constexpr std::string_view kWavSubFormatTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

// How the `fmt ` chunk says the samples lie, or the reason it is not a format the mixer plays.
std::optional<SampleLayout> wavLayout(std::string_view format, std::string& problem) {
    std::uint32_t tag = littleEndian(format, 0, 2);
    const std::uint32_t channels = littleEndian(format, 2, 2);
    const std::uint32_t rate = littleEndian(format, 4, 4);
    const std::uint32_t blockBytes = littleEndian(format, 12, 2);
    const std::uint32_t bits = littleEndian(format, 14, 2);
    auto refuse = [&](std::string why) {
        problem = std::move(why);
        return std::nullopt;
    };
    const std::string sound = "a WAV sound of ";
    // The extensible header names its samples by a GUID: a format tag and 14 fixed bytes.
    if (tag == kWavExtensible) {
        if (format.size() < 40 || littleEndian(format, 16, 2) < 22)
            return refuse("damaged (its extensible format is cut short)");
        if (format.substr(26, 14) != kWavSubFormatTail)
            return refuse(sound + "an unknown sub-format (only plain or float samples are played)");
        tag = littleEndian(format, 24, 2);
    }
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
    return SampleLayout{static_cast<int>(rate), static_cast<int>(channels), static_cast<int>(bits), tag == kWavFloat};
}

// The size a recorder that streams writes before it knows the real one.
constexpr std::uint32_t kWavSizeUnknown = 0xFFFFFFFF;

// Where the chunks end: where the RIFF size says, within the file. A recorder that streams
// writes 0 or kWavSizeUnknown there: its chunks go to the end of the file.
std::size_t wavChunksEnd(std::string_view bytes) {
    const std::uint32_t riffBytes = littleEndian(bytes, 4, 4);
    if (riffBytes == 0 || riffBytes == kWavSizeUnknown) return bytes.size();
    return 8 + std::min<std::uint64_t>(riffBytes, bytes.size() - 8);
}

// An odd chunk is followed by a pad byte, which common readers always skip, whatever it holds;
// only a file's last chunk may go without it.
std::size_t padBytes(std::string_view chunks, std::size_t chunkEnd, std::size_t size) {
    return (size & 1) && chunkEnd < chunks.size() ? 1 : 0;
}

std::string chunkName(std::string_view id) {
    return id == "fmt " ? "its format chunk" : id == "data" ? "its sound chunk" : "a chunk before its sound";
}

std::optional<CheckedSound> checkWav(std::string_view bytes, std::string& problem) {
    auto refuse = [&](std::string why) {
        problem = "a WAV file " + std::move(why);
        return std::nullopt;
    };
    std::optional<SampleLayout> layout;
    const std::size_t fileBytes = bytes.size();
    bytes = bytes.substr(0, wavChunksEnd(bytes));
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t rest = bytes.size() - at - 8;
        if (id == "data" && size == kWavSizeUnknown) size = rest;
        if (size > rest) {
            // Common readers differ on a chunk that outruns the RIFF size: some cut it, some read on.
            if (size <= fileBytes - at - 8) return refuse("whose RIFF size ends inside " + chunkName(id));
            return refuse("cut short inside " + chunkName(id));
        }
        // The first format chunk says how the samples lie, and must come before them.
        if (id == "fmt " && !layout) {
            if (size < 16) return refuse("whose format chunk is too short for a format");
            layout = wavLayout(bytes.substr(at + 8, size), problem);
            if (!layout) return std::nullopt;
        }
        if (id == "data") {
            if (!layout) return refuse("whose sound comes before any format");
            CheckedSound sound;
            sound.layout = *layout;
            sound.frames = static_cast<std::int64_t>(size / (layout->channels * layout->bits / 8));
            const std::optional<int> length = lengthWithinBound(sound.frames * 1000 / layout->rate, problem);
            if (!length) return std::nullopt;
            sound.lengthMs = *length;
            sound.dataAt = at + 8;
            sound.dataBytes = size;
            return sound;
        }
        at += 8 + size + padBytes(bytes, at + 8 + size, size);
    }
    if (!layout) return refuse("without its format or its sound");
    return refuse(fileBytes > bytes.size() ? "whose RIFF size ends before its sound" : "without its sound");
}
}  // namespace

std::optional<CheckedSound> checkSound(std::string_view bytes, std::string& problem) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE")
        return checkWav(bytes, problem);
    return checkMp3(bytes, problem);
}

}  // namespace bw
