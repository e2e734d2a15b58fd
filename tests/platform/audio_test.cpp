/*
 * Checks how the engine hands out sound channels and what it passes on to a mixer. WAV files
 * written on the spot give sounds of known length, frames move the engine's clock on, and channel
 * numbers, trace and a recording mixer show the outcome. The mixer plays nothing, so the engine
 * must tell by its own clock when a one-shot has ended.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine_fixture.h"
#include "wav_file.h"

namespace bw {
namespace {

// A mono WAV file of 8-bit samples, 8000 a second, `ms` long, in the test folder.
void writeWav(const std::string& file, int ms) {
    // At 8000 samples a second a millisecond takes 8, so 100 ms is 800 samples.
    std::ofstream(test::testAssetDir() + "/" + file, std::ios::binary) << test::wavFile({}, 8 * ms);
}

// Leaves the file out when it records a play, so expected calls hold just the channel and the loop
// count.
class FakeMixer : public AudioBackend {
public:
    std::vector<std::string> calls;
    void play(int channel, const std::string&, int loops) override {
        calls.push_back("play " + std::to_string(channel) + " " + std::to_string(loops));
    }
    void pause(int channel) override { calls.push_back("pause " + std::to_string(channel)); }
    void resume(int channel) override { calls.push_back("resume " + std::to_string(channel)); }
    void stop(int channel) override { calls.push_back("stop " + std::to_string(channel)); }
};

using test::EngineTest;

TEST_F(EngineTest, OneShotsHoldTheLowestFreeChannelUntilTheyEnd) {
    FakeMixer mixer;
    writeWav("music.wav", 60000);
    writeWav("pop.wav", 100);
    run->audio.setBackend(&mixer);
    const Sound music = run->audio.load("music.wav");
    const Sound pop = run->audio.load("pop.wav");
    EXPECT_EQ(run->audio.play(music, -1), 1);
    EXPECT_EQ(run->audio.play(pop, 0), 2);
    frames(2);  // 66 ms: the first pop still sounds
    EXPECT_EQ(run->audio.play(pop, 0), 3);
    frames(1);  // 100 ms: the first pop has ended
    // The second pop, begun at 66 ms, still holds channel 3.
    EXPECT_EQ(run->audio.play(pop, 0), 2);
    frames(100);  // music loops for ever
    EXPECT_EQ(run->audio.play(pop, 0), 2);
    run->audio.pause(1);
    run->audio.resume(1);
    EXPECT_EQ(
        run->trace.lines(),
        (std::vector<std::string>{"0 audio.load music.wav", "0 audio.load pop.wav", "0 audio.play music.wav 1 -1",
                                  "0 audio.play pop.wav 2 0", "2 audio.play pop.wav 3 0", "3 audio.play pop.wav 2 0",
                                  "103 audio.play pop.wav 2 0", "103 audio.pause 1", "103 audio.resume 1"}));
    EXPECT_EQ(mixer.calls.front(), "play 1 -1");
    EXPECT_EQ(mixer.calls.back(), "resume 1");
}

TEST_F(EngineTest, EveryChannelBusyPlaysNothing) {
    FakeMixer mixer;
    writeWav("loop.wav", 1000);
    run->audio.setBackend(&mixer);
    const Sound loop = run->audio.load("loop.wav");
    for (int channel = 1; channel <= Audio::kChannels; ++channel) EXPECT_EQ(run->audio.play(loop, -1), channel);
    // Channels count from 1, which leaves 0 to say that none was free.
    EXPECT_EQ(run->audio.play(loop, -1), 0);
    run->audio.stop(5);  // a stopped channel is free again
    EXPECT_EQ(run->audio.play(loop, -1), 5);
    // The new play on channel 5 is the last call, so the stop stands just before it.
    EXPECT_EQ(mixer.calls[mixer.calls.size() - 2], "stop 5");
}

TEST_F(EngineTest, ABackendThatComesLateStartsTheLoopsAlreadyPlaying) {
    writeWav("loop.wav", 1000);
    writeWav("pop.wav", 100);
    const Sound loop = run->audio.load("loop.wav");
    run->audio.play(loop, -1);
    run->audio.play(run->audio.load("pop.wav"), 0);
    // The first loop and the pop hold channels 1 and 2, so this loop gets 3 and is paused there.
    run->audio.pause(run->audio.play(loop, -1));
    FakeMixer mixer;
    run->audio.setBackend(&mixer);
    // The one-shot on channel 2 is not started late; the paused loop is started and then paused,
    // to match the engine's own state.
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"play 1 -1", "play 3 -1", "pause 3"}));
}

// The length comes from the file's headers; a file that is not there says so.
TEST_F(EngineTest, TheLengthComesFromTheFile) {
    writeWav("half.wav", 500);
    EXPECT_EQ(run->audio.load("half.wav").lengthMs, 500);
    const std::string error = test::assetErrorOf([&] { run->audio.load("missing.mp3"); });
    EXPECT_NE(error.find("missing.mp3\": No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace bw
