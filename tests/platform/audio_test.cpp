#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine_fixture.h"

namespace bw {
namespace {

class FakeMixer : public AudioBackend {
public:
    std::map<std::string, int> lengths;
    std::vector<std::string> calls;
    int load(const std::string& path) override {
        const std::string file = path.substr(path.rfind('/') + 1);
        if (!lengths.count(file)) throw AssetError("cannot load sound \"" + file + "\"");
        return lengths[file];
    }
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
    mixer.lengths = {{"gamesound.mp3", 60000}, {"socf.mp3", 100}};
    run->audio.setBackend(&mixer);
    const Sound music = run->audio.load("gamesound.mp3");
    const Sound pop = run->audio.load("socf.mp3");
    EXPECT_EQ(run->audio.play(music, -1), 1);
    EXPECT_EQ(run->audio.play(pop, 0), 2);
    frames(2);  // 66 ms: the first pop still sounds
    EXPECT_EQ(run->audio.play(pop, 0), 3);
    frames(1);  // 100 ms: the first pop has ended
    EXPECT_EQ(run->audio.play(pop, 0), 2);
    frames(100);  // music loops for ever
    EXPECT_EQ(run->audio.play(pop, 0), 2);
    run->audio.pause(1);
    run->audio.resume(1);
    EXPECT_EQ(run->trace.lines(), (std::vector<std::string>{
        "0 audio.load gamesound.mp3", "0 audio.load socf.mp3", "0 audio.play gamesound.mp3 1 -1",
        "0 audio.play socf.mp3 2 0", "2 audio.play socf.mp3 3 0", "3 audio.play socf.mp3 2 0",
        "103 audio.play socf.mp3 2 0", "103 audio.pause 1", "103 audio.resume 1"}));
    EXPECT_EQ(mixer.calls.front(), "play 1 -1");
    EXPECT_EQ(mixer.calls.back(), "resume 1");
}

TEST_F(EngineTest, EveryChannelBusyPlaysNothing) {
    FakeMixer mixer;
    mixer.lengths = {{"loop.mp3", 1000}};
    run->audio.setBackend(&mixer);
    const Sound loop = run->audio.load("loop.mp3");
    for (int channel = 1; channel <= Audio::kChannels; ++channel) EXPECT_EQ(run->audio.play(loop, -1), channel);
    EXPECT_EQ(run->audio.play(loop, -1), 0);
    run->audio.stop(5);  // a stopped channel is free again
    EXPECT_EQ(run->audio.play(loop, -1), 5);
    EXPECT_EQ(mixer.calls[mixer.calls.size() - 2], "stop 5");
}

// Without a backend the mixer decodes the file only to learn its length.
TEST_F(EngineTest, WithoutBackendTheLengthComesFromTheFile) {
    const int rate = 8000, samples = rate / 2;
    std::ofstream wav(test::testAssetDir() + "/half.wav", std::ios::binary);
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    wav << "RIFF";
    put(36 + samples * 2, 4);
    wav << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav << "data";
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i) put(0, 2);
    wav.close();

    EXPECT_NEAR(run->audio.load("half.wav").lengthMs, 500, 2);
    EXPECT_THROW(run->audio.load("missing.mp3"), AssetError);
}

}  // namespace
}  // namespace bw
