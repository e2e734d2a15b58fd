// Writes a copy of an assets folder whose images and sounds fill their budgets exactly, the
// worst case the load admits for memory: the scenic images (the background and the mountains,
// which the field draws large and twice over) replaced by seven alike and an eighth taking the
// images to their budget, every pixel of them partly covering; the sounds replaced,
// under the same names, by silent WAVs that take the sounds to their budget, the one the game plays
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

std::string readWhole(const fs::path& file, std::size_t limit) {
    bw::ReadProblem problem;
    std::optional<std::string> bytes = bw::readFile(file.string(), limit, problem);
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
    const std::optional<bw::ImageSize> size = bw::pngSize(readWhole(file, bw::kImageFileLimit), problem);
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

// The samples the load counts for the WAV file: its frames at the counted rate and channels.
std::uint64_t countedSamples(const fs::path& file) {
    std::string problem;
    const std::optional<bw::CheckedSound> sound = bw::checkSound(readWhole(file, bw::kSoundFileLimit), problem);
    if (!sound) throw Failure(file.string() + ": " + problem);
    return bw::convertedSamples(*sound, bw::kCountedFormat);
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

// The sizes of the scenic images: seven as wide as the largest square and one row short of it at
// most, fewer rows where the budget is smaller (1393 today), and an eighth of all the pixels the kept images and
// the seven leave, the seventh giving up rows until that is a rectangle.
std::vector<bw::ImageSize> scenicSizes(std::uint64_t keptPixels) {
    if (keptPixels >= bw::kAllImagesPixels) throw Failure("the kept images leave no pixels");
    const std::uint64_t left = bw::kAllImagesPixels - keptPixels;
    std::uint64_t width = 1;
    while ((width + 1) * (width + 1) <= bw::kLargestImagePixels) ++width;
    width = std::min<std::uint64_t>(width, bw::kLargestImageSide);
    const std::uint64_t seven = kScenicImages.size() - 1;
    const std::uint64_t height = std::min(width - 1, (left - 1) / (seven * width));
    if (height == 0) throw Failure("the kept images leave too few pixels");
    for (std::uint64_t seventhHeight = height; seventhHeight > 0; --seventhHeight) {
        const std::uint64_t rest = left - (seven - 1) * width * height - width * seventhHeight;
        if (rest > bw::kLargestImagePixels) break;
        const std::optional<bw::ImageSize> eighth = rectangleOf(rest);
        if (!eighth) continue;
        std::vector<bw::ImageSize> sizes(seven - 1, bw::ImageSize{int(width), int(height)});
        sizes.push_back({int(width), int(seventhHeight)});
        sizes.push_back(*eighth);
        return sizes;
    }
    throw Failure("no " + std::to_string(kScenicImages.size()) + " images fill the budget of all images");
}

void writeImages(const fs::path& to, std::uint64_t keptPixels) {
    const std::vector<bw::ImageSize> sizes = scenicSizes(keptPixels);
    for (std::size_t k = 0; k < kScenicImages.size(); ++k) {
        writeSoftImage(to / kScenicImages[k], sizes[k].width, sizes[k].height);
        std::printf("%-16s %d x %d\n", kScenicImages[k].c_str(), sizes[k].width, sizes[k].height);
    }
}

// The sounds, silent: the last played as large as the load admits, the others sharing what it leaves,
// in the format the load counts in so that their frames are counted as they are.
void writeSounds(const fs::path& to, const std::vector<std::string>& others) {
    bw::test::WavFormat largest;
    largest.channels = bw::kMostSoundChannels;
    largest.bits = 8;
    // The highest rate at which 10 minutes of these frames fit in a file.
    const std::uint64_t frameBytes = largest.channels * (largest.bits / 8);
    const std::uint64_t tenMinutes = bw::kLongestSoundMs / 1000;
    largest.rate = static_cast<std::uint32_t>((bw::kSoundFileLimit - bw::test::wavHeader(largest, 0).size()) /
                                              (frameBytes * tenMinutes));
    // Just under 10 minutes (599.99 s), clear of any rounding of the longest a sound may play.
    const std::uint64_t largestFrames = std::uint64_t(largest.rate) * (bw::kLongestSoundMs - 10) / 1000;
    writeSilentWav(to / kLastPlayedSound, largest, largestFrames);
    const std::uint64_t largestSamples = countedSamples(to / kLastPlayedSound);
    std::printf("%-16s %u channels, 8-bit, %u Hz, %llu frames\n", kLastPlayedSound.c_str(), largest.channels,
                largest.rate, static_cast<unsigned long long>(largestFrames));

    if (largestSamples > bw::kAllSoundsSamples || others.empty()) throw Failure("the sounds cannot fill their budget");
    bw::test::WavFormat mixer;
    mixer.channels = static_cast<std::uint16_t>(bw::kCountedFormat.channels);
    mixer.rate = static_cast<std::uint32_t>(bw::kCountedFormat.rate);
    mixer.bits = 16;
    const std::uint64_t leftFrames = (bw::kAllSoundsSamples - largestSamples) / mixer.channels;
    for (std::size_t k = 0; k < others.size(); ++k) {
        const std::uint64_t frames = leftFrames / others.size() + (k == 0 ? leftFrames % others.size() : 0);
        writeSilentWav(to / others[k], mixer, frames);
        std::printf("%-16s %u channels, 16-bit, %u Hz, %llu frames\n", others[k].c_str(), mixer.channels, mixer.rate,
                    static_cast<unsigned long long>(frames));
    }
}

bool isSound(const fs::path& file) { return file.extension() == ".mp3" || file.extension() == ".wav"; }

// Throws unless the folder's images and sounds, as the load counts them, are at their budgets.
void checkFull(const fs::path& dir) {
    std::uint64_t pixels = 0;
    std::uint64_t samples = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".png") pixels += pixelsOf(entry.path());
        if (isSound(entry.path())) samples += countedSamples(entry.path());
    }
    if (pixels != bw::kAllImagesPixels || samples != bw::kAllSoundsSamples)
        throw Failure("the images come to " + std::to_string(pixels) + " pixels and the sounds to " +
                      std::to_string(samples) + " samples, not their budgets");
    std::printf("in all           %llu pixels, %llu samples: both budgets\n", static_cast<unsigned long long>(pixels),
                static_cast<unsigned long long>(samples));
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
        fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
        if (entry.path().extension() == ".png" && !scenic.count(name)) keptPixels += pixelsOf(entry.path());
        if (name == kLastPlayedSound) {
            lastPlayedFound = true;
        } else if (isSound(entry.path())) {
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
    checkFull(to);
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
