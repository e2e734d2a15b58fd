#pragma once
// WAV files made for the tests: a header that says whatever a test needs, however odd, over
// silent sound.
#include <cstdint>
#include <string>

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

// The header of a WAV file whose sound is `dataBytes` long.
inline std::string wavHeader(const WavFormat& f, std::uint32_t dataBytes) {
    std::string out;
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    const bool extensible = f.tag == 0xFFFE;
    const std::uint32_t formatBytes = extensible ? 40 : 16;
    const std::uint16_t block = f.blockBytes ? f.blockBytes : static_cast<std::uint16_t>(f.channels * f.bits / 8);
    out += "RIFF";
    put(4 + 8 + formatBytes + 8 + dataBytes, 4);
    out += "WAVEfmt ";
    put(formatBytes, 4), put(f.tag, 2), put(f.channels, 2), put(f.rate, 4), put(f.rate * block, 4), put(block, 2);
    put(f.bits, 2);
    if (extensible) {
        put(f.extensionBytes, 2), put(f.bits, 2), put(0, 4), put(f.subTag, 2);
        out += f.subFormatTail;
    }
    out += "data";
    put(dataBytes, 4);
    return out;
}

// A whole WAV file: its header and `dataBytes` of silence.
inline std::string wavFile(const WavFormat& f, std::uint32_t dataBytes) {
    return wavHeader(f, dataBytes) + std::string(dataBytes, f.tag == 1 && f.bits == 8 ? '\x80' : '\0');
}

}  // namespace bw::test
