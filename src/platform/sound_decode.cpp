#include "platform/sound_decode.h"

#include <algorithm>

#include "platform/mp3_stream.h"

namespace bw {
namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The samples of a sound as they reach the conversion, and how many frames of them.
struct Samples {
    SampleFormat format;
    std::int64_t frames = 0;
    bool wav24Bits = false;  // a WAV's 24-bit samples, which SDL has no format for, widened to 32
};

Samples samplesOf(std::string_view bytes, const CheckedSound& sound) {
    if (sound.kind == CheckedSound::Kind::mp3)
        return {{AUDIO_S16SYS, sound.mp3Channels, sound.mp3Rate}, sound.mp3Samples};
    // The format chunk as checked: plain or float samples, also in the extensible header.
    const std::string_view format = bytes.substr(sound.formatAt, sound.formatBytes);
    const std::uint32_t tag =
        littleEndian(format, 0, 2) == 0xFFFE ? littleEndian(format, 24, 2) : littleEndian(format, 0, 2);
    const int channels = static_cast<int>(littleEndian(format, 2, 2));
    const int rate = static_cast<int>(littleEndian(format, 4, 4));
    const std::uint32_t bits = littleEndian(format, 14, 2);
    Samples samples;
    samples.frames = static_cast<std::int64_t>(sound.dataBytes / (channels * bits / 8));
    samples.wav24Bits = bits == 24;
    const SDL_AudioFormat sdlFormat = tag == 3     ? AUDIO_F32LSB
                                      : bits == 8  ? AUDIO_U8
                                      : bits == 16 ? AUDIO_S16LSB
                                                   : AUDIO_S32LSB;
    samples.format = {sdlFormat, channels, rate};
    return samples;
}

// 24-bit samples as the top of 32-bit ones, a piece at a time, up to the first the converter refuses.
void putWidenedTo32Bits(std::string_view samples, SampleConverter& converter) {
    constexpr std::size_t kPieceSamples = 16384;
    std::string wide;
    for (std::size_t at = 0; at + 3 <= samples.size(); at += 3 * kPieceSamples) {
        const std::size_t count = std::min(kPieceSamples, (samples.size() - at) / 3);
        wide.assign(4 * count, '\0');
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t b = 0; b < 3; ++b) wide[4 * i + 1 + b] = samples[at + 3 * i + b];
        if (!converter.put(wide)) return;
    }
}

}  // namespace

std::uint64_t convertedSamples(std::string_view bytes, const CheckedSound& sound, const SampleFormat& to) {
    const Samples samples = samplesOf(bytes, sound);
    return static_cast<std::uint64_t>(framesAtRate(samples.frames, samples.format.rate, to.rate)) * to.channels;
}

std::optional<std::vector<std::uint8_t>> convertedSound(std::string_view bytes, const CheckedSound& sound,
                                                        const SampleFormat& to, std::string& problem) {
    const Samples samples = samplesOf(bytes, sound);
    SampleConverter converter(samples.format, to, samples.frames);
    if (sound.kind == CheckedSound::Kind::mp3) {
        // The decoded samples go straight to the conversion, a frame at a time.
        Mp3Stream stream(bytes);
        const bool walked = stream.walk(problem, [&](std::string_view decoded) { return converter.put(decoded); });
        if (!walked && converter.problem().empty()) return std::nullopt;  // the decoder refused a frame
    } else {
        const std::string_view data = bytes.substr(sound.dataAt, sound.dataBytes);
        if (samples.wav24Bits) {
            putWidenedTo32Bits(data, converter);
        } else {
            converter.put(data);
        }
    }
    std::optional<std::vector<std::uint8_t>> converted;
    if (converter.problem().empty()) converted = converter.finish();
    if (!converted) problem = "cannot be converted (" + converter.problem() + ")";
    return converted;
}

}  // namespace bw
