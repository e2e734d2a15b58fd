#include "platform/sound_decode.h"

#include <cstdint>

#include "platform/mp3_stream.h"

namespace bw {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The header of a WAV file of `format` whose sound, `dataBytes` long, follows it.
std::string wavHeader(std::string_view format, std::size_t dataBytes) {
    const std::size_t formatBytes = format.size() + (format.size() & 1);
    std::string out = "RIFF";
    putLittleEndian(out, static_cast<std::uint32_t>(4 + 8 + formatBytes + 8 + dataBytes + (dataBytes & 1)), 4);
    out += "WAVEfmt ";
    putLittleEndian(out, static_cast<std::uint32_t>(format.size()), 4);
    out += format;
    out.resize(12 + 8 + formatBytes);
    out += "data";
    putLittleEndian(out, static_cast<std::uint32_t>(dataBytes), 4);
    return out;
}

// The format chunk of 16-bit samples.
std::string pcm16Format(long rate, int channels) {
    std::string format;
    putLittleEndian(format, 1, 2);
    putLittleEndian(format, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(format, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(format, static_cast<std::uint32_t>(rate * channels * 2), 4);
    putLittleEndian(format, static_cast<std::uint32_t>(channels * 2), 2);
    putLittleEndian(format, 16, 2);
    return format;
}

std::optional<std::string> decodedMp3(std::string_view bytes, const CheckedSound& sound, std::string& problem) {
    Mp3Stream stream(bytes);
    // The samples go behind room for their header, which is known once they are all decoded.
    constexpr std::size_t kHeaderBytes = 44;
    std::string wav(kHeaderBytes, '\0');
    wav.reserve(kHeaderBytes + static_cast<std::size_t>(sound.mp3Samples * sound.mp3Channels * 2));
    const bool walked = stream.walk(problem, [&](std::string_view samples) {
        wav += samples;
        if (wav.size() - kHeaderBytes <= static_cast<std::size_t>(sound.mp3Samples * sound.mp3Channels * 2))
            return true;
        problem = "decodes to more than its frames hold";
        return false;
    });
    if (!walked) return std::nullopt;
    wav.replace(0, kHeaderBytes, wavHeader(pcm16Format(stream.rate(), stream.channels()), wav.size() - kHeaderBytes));
    return wav;
}

}  // namespace

std::optional<std::string> mixerWav(std::string_view bytes, const CheckedSound& sound, std::string& problem) {
    if (sound.kind == CheckedSound::Kind::mp3) return decodedMp3(bytes, sound, problem);
    std::string wav = wavHeader(bytes.substr(sound.formatAt, sound.formatBytes), sound.dataBytes);
    wav.reserve(wav.size() + sound.dataBytes + 1);
    wav += bytes.substr(sound.dataAt, sound.dataBytes);
    if (sound.dataBytes & 1) wav += '\0';
    return wav;
}

}  // namespace bw
