#include "platform/converted_sound.h"

#include <algorithm>

#include "platform/mp3_stream.h"

namespace bw {
namespace {

// The format of a sound's samples as they reach the conversion: an MP3's as its decoder gives
// them, a WAV's as its file holds them, but 24-bit ones widened to 32.
SampleFormat formatOf(const CheckedSound& sound) {
    const SampleLayout& layout = sound.layout;
    const SDL_AudioFormat format = sound.kind == CheckedSound::Kind::mp3 ? AUDIO_S16SYS
                                   : layout.floats                       ? AUDIO_F32LSB
                                   : layout.bits == 8                    ? AUDIO_U8
                                   : layout.bits == 16                   ? AUDIO_S16LSB
                                                                         : AUDIO_S32LSB;
    return {format, layout.channels, layout.rate};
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

std::uint64_t convertedSamples(const CheckedSound& sound, const SampleFormat& to) {
    return static_cast<std::uint64_t>(framesAtRate(sound.frames, sound.layout.rate, to.rate)) * to.channels;
}

std::optional<std::vector<std::uint8_t>> convertedSound(std::string_view bytes, const CheckedSound& sound,
                                                        const SampleFormat& to, std::string& problem) {
    SampleConverter converter(formatOf(sound), to, sound.frames);
    if (sound.kind == CheckedSound::Kind::mp3) {
        // The decoded samples go straight to the conversion, a frame at a time, no more than counted.
        Mp3Stream stream(bytes);
        const bool walked = stream.walk(
            problem, [&](std::string_view decoded) { return converter.put(decoded); }, sound.frames);
        if (!walked && converter.problem().empty()) return std::nullopt;  // the decoder refused a frame
    } else {
        const std::string_view data = bytes.substr(sound.dataAt, sound.dataBytes);
        if (sound.layout.bits == 24) {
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
