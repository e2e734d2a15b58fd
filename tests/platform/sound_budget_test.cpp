#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "platform/assets.h"
#include "wav_file.h"

namespace bw {
namespace {

using test::EngineTest;

// All sounds together have a budget of samples as the mixer holds them, each file counted once at
// its latest size: two sounds of half of it fill it, and a sound that takes them past it is
// refused, at load or when it is first played.
TEST_F(EngineTest, AllSoundsTogetherStayInTheirBudget) {
    const std::string dir = test::testAssetDir();
    // 8-bit mono at 8 kHz, held as 16-bit stereo at 44.1 kHz; sparse, so that it costs nothing to write.
    auto write = [&](const std::string& file, std::uint64_t mixerSamples) {
        const auto frames = static_cast<std::uint32_t>(mixerSamples / 2 * 8000 / 44100);
        const std::string path = dir + "/" + file;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << test::wavHeader({}, frames);
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + frames);
    };
    ASSERT_EQ(kAllSoundsSamples % (2 * 44100), 0u);
    const std::uint64_t half = kAllSoundsSamples / 2;
    write("half1.wav", half);
    write("half2.wav", half);
    write("pop.wav", 2 * 441);  // 10 ms
    const std::string over =
        "\": over the budget of all sounds together (" + std::to_string(kAllSoundsSamples) + " samples)";

    run->audio.load("half1.wav");
    run->audio.load("half2.wav");
    run->audio.load("half1.wav");  // loaded again, counted once
    EXPECT_EQ(test::assetErrorOf([&] { run->audio.load("pop.wav"); }),
              "cannot load sound \"" + dir + "/pop.wav" + over);

    // Read again as a first play reads it, a file counts at its size now.
    write("half2.wav", half - 2 * 441);
    EXPECT_NO_THROW(run->assets.sound("half2.wav"));
    EXPECT_EQ(run->audio.load("pop.wav").lengthMs, 10);
    write("half2.wav", half);
    EXPECT_EQ(test::assetErrorOf([&] { run->assets.sound("half2.wav"); }),
              "cannot load sound \"" + dir + "/half2.wav" + over);
}

}  // namespace
}  // namespace bw
