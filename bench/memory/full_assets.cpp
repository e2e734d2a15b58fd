// Writes a copy of an assets folder whose images and sounds fill their budgets exactly, the
// worst case the load admits for memory: the scenic images (the background and the mountains,
// which the field draws large and twice over) replaced by seven of 2048 x 2047 and an eighth
// taking the images to their budget, every pixel of them partly covering; the sounds replaced,
// under the same names, by WAVs that take the sounds to their budget, the one the game plays
// last being the largest the load admits, just under 10 minutes of 8 channels in a file of just
// under 64 MB. The sprite sheets and the other small images are kept, so the game still plays.
// Used by scripts/window-memory.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/converted_sound.h"
#include "platform/read_file.h"
#include "wav_file.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kScenicImages = {"background.png", "mount1.png", "mount2.png", "mount3.png",
                                                "mount4.png",     "mount5.png", "mount6.png", "mount7.png"};
// The sound the game plays last, at its first game over: the GAME OVER letters touching down.
const std::string kLastPlayedSound = "socf.mp3";

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readWhole(const fs::path& file) {
    bw::ReadProblem problem;
    std::optional<std::string> bytes = bw::readFile(file.string(), bw::kImageFileLimit, problem);
    if (!bytes) throw Failure(file.string() + ": " + problem.reason);
    return *bytes;
}

void writeWhole(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw Failure(file.string() + ": cannot be written");
}

std::uint64_t pixelsOf(const fs::path& file) {
    std::string problem;
    const std::optional<bw::ImageSize> size = bw::pngSize(readWhole(file), problem);
    if (!size) throw Failure(file.string() + ": " + problem);
    return std::uint64_t(size->width) * std::uint64_t(size->height);
}

// An image of soft colours, every pixel partly covering: alpha runs from a quarter to three
// quarters across it, so that a copy drawn over by an identical one keeps all its pixels.
void writeSoftImage(const fs::path& file, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw Failure(std::string("cannot make an image: ") + SDL_GetError());
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = row + 4 * x;
            p[0] = static_cast<std::uint8_t>(255 * x / width);
            p[1] = static_cast<std::uint8_t>(255 * y / height);
            p[2] = 160;
            p[3] = static_cast<std::uint8_t>(64 + 128 * x / width);
        }
    }
    const bool saved = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved) throw Failure(file.string() + ": cannot be written: " + IMG_GetError());
}

// The samples the load counts for the WAV file: its frames at the mixer's rate and channels.
std::uint64_t countedSamples(const fs::path& file) {
    bw::ReadProblem readProblem;
    std::optional<std::string> bytes = bw::readFile(file.string(), bw::kSoundFileLimit, readProblem);
    if (!bytes) throw Failure(file.string() + ": " + readProblem.reason);
    std::string problem;
    const std::optional<bw::CheckedSound> sound = bw::checkSound(*bytes, problem);
    if (!sound) throw Failure(file.string() + ": " + problem);
    return bw::convertedSamples(*sound, bw::kMixerFormat);
}

void writeSilentWav(const fs::path& file, const bw::test::WavFormat& format, std::uint64_t frames) {
    const std::uint64_t bytes = frames * format.channels * (format.bits / 8);
    if (bw::test::wavHeader(format, 0).size() + bytes > bw::kSoundFileLimit)
        throw Failure(file.string() + ": past the bound of a sound file");
    writeWhole(file, bw::test::wavFile(format, static_cast<std::uint32_t>(bytes)));
}

// The eighth image's size for `pixels` pixels, within the bounds of one image; none when no
// such rectangle has exactly that many.
std::optional<bw::ImageSize> rectangleOf(std::uint64_t pixels) {
    if (pixels > bw::kLargestImagePixels) return std::nullopt;
    for (std::uint64_t width = bw::kLargestImageSide; width > 0; --width)
        if (pixels % width == 0 && pixels / width <= bw::kLargestImageSide)
            return bw::ImageSize{int(width), int(pixels / width)};
    return std::nullopt;
}

// The scenic images: seven of 2048 x 2047 (a row fewer in the last of them where the rest does
// not make a rectangle) and an eighth of all the pixels the kept images leave.
void writeImages(const fs::path& to, std::uint64_t keptPixels) {
    constexpr int kWidth = 2048;
    constexpr int kHeight = 2047;
    const std::uint64_t sixPixels = 6 * std::uint64_t(kWidth) * kHeight;
    if (keptPixels + sixPixels > bw::kAllImagesPixels) throw Failure("the kept images leave too few pixels");
    const std::uint64_t left = bw::kAllImagesPixels - keptPixels - sixPixels;
    for (int seventhHeight = kHeight; seventhHeight > 0; --seventhHeight) {
        const std::uint64_t seventhPixels = std::uint64_t(kWidth) * seventhHeight;
        if (seventhPixels > left) continue;
        const std::optional<bw::ImageSize> eighth = rectangleOf(left - seventhPixels);
        if (!eighth) continue;
        for (std::size_t k = 0; k < kScenicImages.size(); ++k) {
            const bool last = k + 1 == kScenicImages.size();
            const int height = k < 6 ? kHeight : seventhHeight;
            writeSoftImage(to / kScenicImages[k], last ? eighth->width : kWidth, last ? eighth->height : height);
            std::printf("%-16s %d x %d\n", kScenicImages[k].c_str(), last ? eighth->width : kWidth,
                        last ? eighth->height : height);
        }
        return;
    }
    throw Failure("no eight images fill the budget of all images");
}

// The sounds: the last played as large as the load admits, the others sharing what it leaves,
// in the mixer's own format so that their frames are counted as they are.
void writeSounds(const fs::path& to, const std::vector<std::string>& others) {
    bw::test::WavFormat largest;
    largest.channels = bw::kMostSoundChannels;
    largest.bits = 8;
    // The highest rate at which 10 minutes of these frames fit in a file.
    const std::uint64_t frameBytes = largest.channels * (largest.bits / 8);
    const std::uint64_t tenMinutes = bw::kLongestSoundMs / 1000;
    largest.rate = static_cast<std::uint32_t>((bw::kSoundFileLimit - bw::test::wavHeader(largest, 0).size()) /
                                              (frameBytes * tenMinutes));
    const std::uint64_t largestFrames = std::uint64_t(largest.rate) * (bw::kLongestSoundMs - 10) / 1000;
    writeSilentWav(to / kLastPlayedSound, largest, largestFrames);
    const std::uint64_t largestSamples = countedSamples(to / kLastPlayedSound);
    std::printf("%-16s %u channels, 8-bit, %u Hz, %llu frames\n", kLastPlayedSound.c_str(), largest.channels,
                largest.rate, static_cast<unsigned long long>(largestFrames));

    if (largestSamples > bw::kAllSoundsSamples || others.empty()) throw Failure("the sounds cannot fill their budget");
    bw::test::WavFormat mixer;
    mixer.channels = static_cast<std::uint16_t>(bw::kMixerFormat.channels);
    mixer.rate = static_cast<std::uint32_t>(bw::kMixerFormat.rate);
    mixer.bits = 16;
    const std::uint64_t leftFrames = (bw::kAllSoundsSamples - largestSamples) / mixer.channels;
    std::uint64_t total = largestSamples;
    for (std::size_t k = 0; k < others.size(); ++k) {
        const std::uint64_t frames = leftFrames / others.size() + (k == 0 ? leftFrames % others.size() : 0);
        writeSilentWav(to / others[k], mixer, frames);
        total += countedSamples(to / others[k]);
        std::printf("%-16s %u channels, 16-bit, %u Hz, %llu frames\n", others[k].c_str(), mixer.channels, mixer.rate,
                    static_cast<unsigned long long>(frames));
    }
    if (total != bw::kAllSoundsSamples)
        throw Failure("the sounds come to " + std::to_string(total) + " samples, not the budget's " +
                      std::to_string(bw::kAllSoundsSamples));
}

void writeFullAssets(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    const std::set<std::string> scenic(kScenicImages.begin(), kScenicImages.end());
    std::uint64_t keptPixels = 0;
    bool lastPlayedFound = false;
    std::vector<std::string> otherSounds;
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
        if (extension == ".png" && !scenic.count(name)) keptPixels += pixelsOf(entry.path());
        if (name == kLastPlayedSound) {
            lastPlayedFound = true;
        } else if (extension == ".mp3" || extension == ".wav") {
            otherSounds.push_back(name);
        }
    }
    for (const std::string& name : kScenicImages)
        if (!fs::exists(to / name)) throw Failure((from / name).string() + ": no such image");
    if (!lastPlayedFound) throw Failure((from / kLastPlayedSound).string() + ": no such sound");
    std::sort(otherSounds.begin(), otherSounds.end());
    std::printf("kept images      %llu pixels\n", static_cast<unsigned long long>(keptPixels));
    writeImages(to, keptPixels);
    writeSounds(to, otherSounds);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brimwood_full_assets FROM-ASSETS TO-FOLDER\n");
        return 2;
    }
    try {
        writeFullAssets(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brimwood_full_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
