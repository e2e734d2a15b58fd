#pragma once
// MP3 streams made for the tests: real frames encoded by LAME, and frames of silence behind any
// header, to be put together however oddly.
#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace bw::test {

// `ms` of a mono tone encoded at `rate`; with `infoFrame` the stream opens with LAME's VBR info
// frame, which says how many samples the stream holds.
inline std::string mp3Tone(int ms, int rate = 44100, bool infoFrame = false) {
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_bWriteVbrTag(lame, infoFrame ? 1 : 0);
    lame_init_params(lame);
    std::vector<short> samples(static_cast<std::size_t>(rate) * ms / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<short>(8000 * std::sin(0.05 * i));
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 14400);
    int bytes = lame_encode_buffer(lame, samples.data(), nullptr, static_cast<int>(samples.size()), out.data(),
                                   static_cast<int>(out.size()));
    bytes += lame_encode_flush(lame, out.data() + bytes, static_cast<int>(out.size()) - bytes);
    std::string mp3(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(bytes));
    if (infoFrame) {  // the info frame is written last, over the room left for it at the start
        unsigned char frame[2880];
        const std::size_t frameBytes = lame_get_lametag_frame(lame, frame, sizeof frame);
        mp3.replace(0, frameBytes, reinterpret_cast<const char*>(frame), frameBytes);
    }
    lame_close(lame);
    return mp3;
}

// `count` frames of silence: a frame header and zero bytes to the frame's length, which is a
// silent frame in every layer.
inline std::string mp3Frames(std::uint32_t header, std::size_t frameBytes, int count) {
    std::string frame(frameBytes, '\0');
    for (int i = 0; i < 4; ++i) frame[i] = static_cast<char>(header >> (24 - 8 * i));
    std::string out;
    for (int i = 0; i < count; ++i) out += frame;
    return out;
}

}  // namespace bw::test
