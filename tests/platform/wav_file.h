#pragma once
// WAV files made for the tests: a header that says whatever a test needs, however odd, over
// silent sound.
#include <cstdint>
#include <string>
#include <string_view>

namespace bw::test {

struct WavFormat {
    std::uint16_t tag = 1;  // 1 plain samples, 3 float, 0xFFFE extensible (then `subTag` says which)
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    std::uint16_t blockBytes = 0;  // 0: channels times bytes a sample, as it should be
    std::uint16_t subTag = 1;
    std::uint16_t extensionBytes = 22;  // what the extensible header says follows its plain part
    // The rest of the extensible header's sub-format GUID, after its tag.
    std::string subFormatTail = std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
};

// `value` in `bytes` bytes, least significant first, as RIFF writes numbers.
inline std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

// A chunk's id and size over its body, with no pad byte after an odd one.
inline std::string wavChunk(std::string_view id, std::string_view body) {
    return std::string(id) + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + std::string(body);
}

// A RIFF file of these chunks, whose RIFF size says they follow.
inline std::string riffWave(std::string_view chunks) {
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + std::string(chunks);
}

// The format chunk.
inline std::string wavFormatChunk(const WavFormat& f) {
    const std::uint16_t block = f.blockBytes ? f.blockBytes : static_cast<std::uint16_t>(f.channels * f.bits / 8);
    std::string body = littleEndian(f.tag, 2) + littleEndian(f.channels, 2) + littleEndian(f.rate, 4) +
                       littleEndian(f.rate * block, 4) + littleEndian(block, 2) + littleEndian(f.bits, 2);
    if (f.tag == 0xFFFE)
        body += littleEndian(f.extensionBytes, 2) + littleEndian(f.bits, 2) + littleEndian(0, 4) +
                littleEndian(f.subTag, 2) + f.subFormatTail;
    return wavChunk("fmt ", body);
}

// The header of a WAV file whose sound is `dataBytes` long.
inline std::string wavHeader(const WavFormat& f, std::uint32_t dataBytes) {
    const std::string format = wavFormatChunk(f);
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + format.size() + 8 + dataBytes), 4) + "WAVE" + format +
           "data" + littleEndian(dataBytes, 4);
}

// A whole WAV file: its header and `dataBytes` of silence.
inline std::string wavFile(const WavFormat& f, std::uint32_t dataBytes) {
    return wavHeader(f, dataBytes) + std::string(dataBytes, f.tag == 1 && f.bits == 8 ? '\x80' : '\0');
}

}  // namespace bw::test
