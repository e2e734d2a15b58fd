#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../platform/wav_file.h"
#include "platform/assets.h"
#include "platform/converted_sound.h"
#include "platform/sdl/mixer_audio.h"
#include "probe_scene.h"

namespace bw::test {
namespace {

// SDL's disk driver as the sound device: it writes what it plays to `file`, as fast as it can
// rather than at the pace of real time.
class DiskDevice {
public:
    explicit DiskDevice(const std::string& file) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~DiskDevice() {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
};

// A second of 16-bit stereo at 44.1 kHz rising from silence, so that no part of it repeats another.
std::string risingWav() {
    const WavFormat format{.channels = 2, .rate = 44100, .bits = 16};
    std::string data;
    for (int i = 0; i < 44100; ++i) {
        const std::string sample = littleEndian(static_cast<std::uint32_t>(i * 20000 / 44100), 2);
        data += sample + sample;
    }
    return wavHeader(format, static_cast<std::uint32_t>(data.size())) + data;
}

// A device at 48 or 22.05 kHz plays a sound converted once by the program to its own rate: each
// loop of a second is exactly the device's rate in frames, one loop straight after the other.
TEST_F(ScratchTest, TheDevicePlaysEachLoopAtItsOwnRateExactly) {
    const std::string sound = "rising.wav";
    write(sound, risingWav());
    for (const int rate : {48000, 22050}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        const std::string playedName = "played-" + std::to_string(rate) + ".raw";
        const std::string played = file(playedName);
        DiskDevice device(played);
        std::vector<std::uint8_t> loop;
        {
            Assets assets;
            assets.setDir(dir.string());
            MixerAudio mixer(assets, rate);
            ASSERT_EQ(mixer.format().rate, rate);
            const SoundFile file = assets.sound(sound);
            std::string problem;
            loop = convertedSound(file.bytes, file.sound, mixer.format(), problem).value();
            ASSERT_EQ(loop.size(), std::size_t(rate) * 4);
            mixer.play(1, sound, -1);
            // Three loops and a little more after what was written before it played.
            const auto enough = std::filesystem::file_size(played) + 3 * loop.size() + loop.size() / 4;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::filesystem::file_size(played) < enough && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_GE(std::filesystem::file_size(played), enough) << "the disk device waits on real time";
        }
        const std::string bytes = read(playedName);
        const std::string once(loop.begin(), loop.end());
        // The sound starts where the silence the device played before it ends.
        const std::size_t heard = bytes.find_first_not_of('\0');
        const std::size_t heardInLoop = once.find_first_not_of('\0');
        ASSERT_NE(heard, std::string::npos) << "the device played silence";
        ASSERT_GE(heard, heardInLoop);
        const std::size_t first = heard - heardInLoop;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(bytes.compare(first + k * once.size(), once.size(), once), 0) << "loop " << k << " differs";
    }
}

// A device that would keep a rate far above what a listener hears is held to 48 kHz, as the
// sounds' memory grows with the rate.
TEST_F(ScratchTest, ADeviceFarAbove48kHzIsHeldTo48kHz) {
    DiskDevice device(file("played.raw"));
    Assets assets;
    for (const int rate : {48000, 96000, 192000}) EXPECT_EQ(MixerAudio(assets, rate).format().rate, 48000) << rate;
}

}  // namespace
}  // namespace bw::test
