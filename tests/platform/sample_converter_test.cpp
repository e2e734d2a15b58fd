#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "platform/converted_sound.h"
#include "platform/resampler.h"
#include "platform/sound_check.h"
#include "tone.h"
#include "wav_file.h"

namespace bw {
namespace {

using test::WavFormat;

// A sample of `format` at `level` (from -1 to 1), little-endian as a WAV holds it.
std::string wavSample(const WavFormat& format, double level) {
    std::string out;
    auto put = [&](std::int64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    if (format.tag == 3) {
        const float value = static_cast<float>(level);
        out.append(reinterpret_cast<const char*>(&value), 4);
    } else if (format.bits == 8) {
        put(std::lround(128 + 127 * level), 1);
    } else {
        put(std::llround(level * double((std::int64_t{1} << (format.bits - 1)) - 1)), format.bits / 8);
    }
    return out;
}

// A WAV of `frames` frames, silent but for its last 10 ms, which rise to `top`.
std::string rampingWav(const WavFormat& format, std::int64_t frames, double top) {
    const std::int64_t rampFrames = std::min<std::int64_t>(frames, format.rate / 100);
    std::string data;
    for (std::int64_t i = 0; i < frames; ++i) {
        const std::int64_t intoRamp = i - (frames - rampFrames) + 1;
        const std::string sample = wavSample(format, intoRamp > 0 ? top * double(intoRamp) / double(rampFrames) : 0);
        for (int c = 0; c < format.channels; ++c) data += sample;
    }
    return test::wavHeader(format, static_cast<std::uint32_t>(data.size())) + data;
}

std::vector<Sint16> convertedWav(const std::string& wav, const SampleFormat& to) {
    std::string problem;
    const std::optional<CheckedSound> sound = checkSound(wav, problem);
    EXPECT_TRUE(sound) << problem;
    if (!sound) return {};
    const std::optional<std::vector<std::uint8_t>> converted = convertedSound(wav, *sound, to, problem);
    EXPECT_TRUE(converted) << problem;
    if (!converted) return {};
    std::vector<Sint16> samples(converted->size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), converted->data(), samples.size() * 2);
    return samples;
}

// A float WAV of `frames` silent frames in `channels` channels but for its first channel's frame
// `at`, which is `value`.
std::string floatWavWithOne(int channels, std::int64_t frames, std::int64_t at, float value) {
    const WavFormat format{.tag = 3, .channels = static_cast<std::uint16_t>(channels), .rate = 44100, .bits = 32};
    std::string data(static_cast<std::size_t>(frames * channels) * sizeof(float), '\0');
    std::memcpy(&data[static_cast<std::size_t>(at * channels) * sizeof(float)], &value, sizeof value);
    return test::wavHeader(format, static_cast<std::uint32_t>(data.size())) + data;
}

// Whatever its format and the device's rate, a sound converted holds exactly its length at the
// new rate, its silence stays silent and its loud end is kept.
TEST(SoundConversion, KeepsTheExactLengthTheSilenceAndTheLoudEndOfEverySound) {
    const struct {
        const char* what;
        WavFormat format;
    } sources[] = {
        {"8-bit mono at 8 kHz", {.rate = 8000, .bits = 8}},
        {"8-bit stereo at 11.025 kHz", {.channels = 2, .rate = 11025, .bits = 8}},
        {"16-bit mono at 22.05 kHz", {.rate = 22050, .bits = 16}},
        {"16-bit stereo at 44.1 kHz", {.channels = 2, .rate = 44100, .bits = 16}},
        {"24-bit stereo at 48 kHz, extensible", {.tag = 0xFFFE, .channels = 2, .rate = 48000, .bits = 24}},
        {"32-bit in 6 channels at 96 kHz", {.channels = 6, .rate = 96000, .bits = 32}},
        {"float mono at 192 kHz", {.tag = 3, .rate = 192000, .bits = 32}},
        {"16-bit mono at 44.1 kHz and 1 a second more", {.rate = 44101, .bits = 16}},
    };
    const int deviceRates[] = {44100, 48000, 22050};
    for (const auto& source : sources) {
        for (const int deviceRate : deviceRates) {
            const SampleFormat to{AUDIO_S16SYS, 2, deviceRate};
            const double seconds[] = {0, 1.0 / source.format.rate, 200.0 / source.format.rate, 0.02, 3.0};
            for (const double s : seconds) {
                const auto frames = static_cast<std::int64_t>(std::lround(s * source.format.rate));
                SCOPED_TRACE(std::string(source.what) + ", " + std::to_string(frames) + " frames, to " +
                             std::to_string(deviceRate) + " Hz");
                const double exactFrames = double(frames) * deviceRate / source.format.rate;
                const std::vector<Sint16> silence = convertedWav(rampingWav(source.format, frames, 0), to);
                EXPECT_LT(std::abs(double(silence.size()) / 2 - exactFrames), 1.0);
                EXPECT_EQ(std::count(silence.begin(), silence.end(), 0), std::ssize(silence)) << "silence sounds";
                if (s < 0.02) continue;  // too short for an end the device's rate can hold
                const std::vector<Sint16> ramp = convertedWav(rampingWav(source.format, frames, 0.9), to);
                ASSERT_EQ(ramp.size(), silence.size());
                // The last 2 ms hold the loud end, and no more than the file holds.
                const std::size_t lastFrames = static_cast<std::size_t>(deviceRate / 500);
                int peak = 0;
                for (std::size_t i = ramp.size() - 2 * lastFrames; i < ramp.size(); ++i)
                    peak = std::max(peak, std::abs(int(ramp[i])));
                EXPECT_GT(peak, 0.75 * 32767);
                EXPECT_EQ(ramp.front(), 0);
            }
        }
    }
}

// A float sample that is not finite plays as silence, and one past full scale as full scale, for
// that one sample: it does not click for as far as the resampler's filter reaches.
TEST(SoundConversion, PlaysABadFloatSampleAsSilenceOrFullScale) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        float value, plays;
    } samples[] = {
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0},
        {"infinite", infinity, 0},
        {"minus infinite", -infinity, 0},
        {"huge", 1e30f, 1},
        {"the largest float, negative", -std::numeric_limits<float>::max(), -1},
        {"just past full scale", 1.5f, 1},
    };
    for (const int deviceRate : {44100, 48000}) {
        const SampleFormat to{AUDIO_S16SYS, 2, deviceRate};
        for (const auto& sample : samples) {
            SCOPED_TRACE(std::string(sample.what) + " to " + std::to_string(deviceRate) + " Hz");
            EXPECT_EQ(convertedWav(floatWavWithOne(2, 4410, 2000, sample.value), to),
                      convertedWav(floatWavWithOne(2, 4410, 2000, sample.plays), to));
        }
    }
}

// A sine made another rate comes out at its exact times, however its samples are handed over: the
// pieces it comes in, empty ones too, change nothing.
TEST(Resampler, PutsEveryFrameAtItsExactTimeWhereverThePiecesFall) {
    const struct {
        int from, to;
    } rates[] = {{44100, 48000}, {48000, 44100}, {8000, 44100}, {44100, 22050}, {44101, 44100}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(std::to_string(rate.from) + " Hz to " + std::to_string(rate.to) + " Hz");
        const double hertz = 1000;
        std::vector<float> sine(static_cast<std::size_t>(rate.from) * 2);  // 1 s in stereo
        for (std::size_t i = 0; i < sine.size() / 2; ++i)
            sine[2 * i] = sine[2 * i + 1] =
                static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * i / rate.from));
        std::vector<float> whole;
        for (const std::size_t piece : {sine.size() / 2, std::size_t{1}, std::size_t{1000}, std::size_t{65537}}) {
            Resampler resampler(2, rate.from, rate.to, static_cast<std::int64_t>(sine.size() / 2));
            std::vector<float> out;
            for (std::size_t at = 0; at < sine.size() / 2; at += piece) {
                resampler.put(nullptr, 0, out);  // an empty piece, as a converter may hand on
                resampler.put(&sine[2 * at], std::min(piece, sine.size() / 2 - at), out);
            }
            resampler.finish(out);
            ASSERT_EQ(out.size() / 2, static_cast<std::size_t>(rate.to)) << "in pieces of " << piece;
            if (whole.empty()) whole = out;
            EXPECT_EQ(out, whole) << "in pieces of " << piece;
        }
        // Away from the ends, where the sound starts from and falls to silence.
        double worst = 0;
        for (std::size_t j = rate.to / 100; j < whole.size() / 2 - rate.to / 100; ++j)
            worst =
                std::max(worst, std::abs(whole[2 * j] - 0.5 * std::sin(2 * std::numbers::pi * hertz * j / rate.to)));
        EXPECT_LT(worst, 0.002);
    }
}

// Mono `in` made `to` from `from`, handed over in one piece.
std::vector<float> resampled(int from, int to, const std::vector<float>& in) {
    Resampler resampler(1, from, to, std::ssize(in));
    std::vector<float> out;
    resampler.put(in.data(), in.size(), out);
    resampler.finish(out);
    return out;
}

// Made another rate, a tone the new rate holds keeps its level, and what it cannot hold is gone
// rather than folded back below its Nyquist or imaged above the old one.
TEST(Resampler, KeepsWhatTheNewRateHoldsAndRejectsTheRest) {
    const double anything = -std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        int from, to;
        double tone, heardAt, lowestDb, highestDb;
    } cases[] = {
        {"23 kHz made 44.1 kHz, folded to 21.1", 48000, 44100, 23000, 21100, anything, -100},
        {"12 kHz made 22.05 kHz, folded to 10.05", 44100, 22050, 12000, 10050, anything, -100},
        {"0.45 of 8 kHz made 32 kHz, imaged at 0.55", 8000, 32000, 3600, 4400, anything, -100},
        {"0.45 of 22.05 kHz made 48 kHz, imaged at 0.55", 22050, 48000, 9922.5, 12127.5, anything, -100},
        {"0.9 of the lower Nyquist, down", 48000, 44100, 19845, 19845, -0.05, 0.05},
        {"0.9 of the lower Nyquist, up", 8000, 32000, 3600, 3600, -0.05, 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> out = resampled(c.from, c.to, test::tone(c.from, c.tone, 4, 0.5));
        const double db = test::decibelsAt(out, c.to, c.heardAt, 0.5);
        EXPECT_GE(db, c.lowestDb);
        EXPECT_LE(db, c.highestDb);
    }
}

// Output frame j is the input at time j * from / to: libsoxr's filter delay is taken out, so a
// click comes out where its time falls, evenly on either side of it.
TEST(Resampler, PutsAClickAtItsTime) {
    const struct {
        int from, to;
        std::int64_t at, heardAt;
    } clicks[] = {
        {44100, 48000, 22050, 24000}, {48000, 44100, 16000, 14700}, {8000, 44100, 4000, 22050},
        {44100, 22050, 1000, 500},    {22050, 48000, 147, 320},     {44100, 48000, 0, 0},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::to_string(c.from) + " Hz to " + std::to_string(c.to) + " Hz, at " + std::to_string(c.at));
        std::vector<float> in(static_cast<std::size_t>(c.from), 0.0f);
        in[static_cast<std::size_t>(c.at)] = 1;
        const std::vector<float> out = resampled(c.from, c.to, in);
        const auto peak = std::max_element(out.begin(), out.end()) - out.begin();
        EXPECT_EQ(peak, c.heardAt);
        if (peak > 0) {
            EXPECT_NEAR(out[peak - 1], out[peak + 1], 1e-4);
        }
    }
}

}  // namespace
}  // namespace bw
