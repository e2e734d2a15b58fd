#pragma once
// The asset folder's files by name: images, sounds and the bold font. Each image and sound is
// checked whole when a scene names it and again when it is first drawn or played, and all of a
// kind together stay within their budget.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/budget.h"
#include "platform/png_check.h"
#include "platform/sample_converter.h"
#include "platform/sound_check.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace bw {

// A missing or unreadable image, sound or font: the message names the file and what needed it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The error of a sound file that cannot be loaded, naming it and the reason.
AssetError soundError(const std::string& path, const std::string& reason);

// A sound file's bytes, read within the sounds' bound, and what its check found in them.
struct SoundFile {
    std::string bytes;
    CheckedSound sound;
};

// The two budgets bound what the window holds together, under 512 MB at any rate the mixer
// plays: beside the game itself (about 100 MB), each drawn image keeps up to two textures of 4
// bytes a pixel (its own and its partly covering copy), each sound its samples converted for the
// mixer (2 bytes each, at up to 48 kHz), and the file being read for a first play or draw may add
// its 64 MB.

// The pixels of all images together: five of the largest, far above the game's own 1.7 million.
constexpr std::uint64_t kAllImagesPixels = 5 * kLargestImagePixels;

// The samples of all sounds together (frames times channels), counted in kCountedFormat whatever
// rate the mixer plays at: 10 minutes.
constexpr std::uint64_t kAllSoundsSamples = std::uint64_t{10} * 60 * kCountedFormat.rate * kCountedFormat.channels;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class Assets {
public:
    Assets();
    ~Assets();

    void setDir(std::string dir) { dir_ = std::move(dir); }
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& file) const { return dir_ + "/" + file; }
    // The bold font's file; the build's own unless set before the first text.
    void setFontFile(std::string file) { fontFile_ = std::move(file); }

    // The image's size, cached; throws AssetError naming the file and `forWhat` when the file is
    // missing, unreadable, not a whole PNG, or would take all images past kAllImagesPixels.
    ImageSize imageSize(const std::string& file, const std::string& forWhat);
    // The image decoded, for the caller to keep or free; throws AssetError as imageSize does, or
    // when it does not decode.
    OwnedSurface image(const std::string& file, const std::string& forWhat);
    // A sound file's bytes and what its check found, read as a load or a first play reads it;
    // throws AssetError naming the file and the reason when it is missing, unreadable, damaged,
    // not a sound the mixer plays (see checkSound), or would take all sounds past
    // kAllSoundsSamples.
    SoundFile sound(const std::string& file);
    // The bold font at a size, cached; throws AssetError naming the font's file when it is
    // missing, empty or not a font.
    TTF_Font* font(int size);
    // Width and height of a text in the bold font.
    void textSize(const std::string& text, int size, int& w, int& h);

    void clear();

private:
    // Notes the file's size against the budget of all images; throws AssetError past it.
    void admit(const std::string& file, const std::string& forWhat, ImageSize size);

    std::string dir_;
    std::map<std::string, ImageSize> sizes_;
    Budget imagePixels_{kAllImagesPixels};  // of every image read, by its file
    // The samples of every sound read, by its file.
    Budget soundSamples_{kAllSoundsSamples};
    std::map<int, TTF_Font*> fonts_;
    std::string fontFile_;
    std::string fontBytes_;  // the bold font's file, read once
};

// The asset folder of the build tree or of an installed copy.
std::string defaultAssetDir();

}  // namespace bw
