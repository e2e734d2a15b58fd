/*
 * Loads images, sounds and fonts, and turns every failure into an AssetError that names the file.
 * Images and sounds are read within a size bound, checked, and then counted against a budget
 * shared by all files of their kind. Image sizes and open fonts are remembered, while image pixels
 * and sound bytes are read from disk on each call. clear forgets sizes, budgets and fonts; it has
 * to run while SDL_ttf is still up, and the destructor calls it too.
 */
#include "platform/assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "platform/converted_sound.h"
#include "platform/quiet_stderr.h"
#include "platform/quoted.h"
#include "platform/read_file.h"

namespace bw {
namespace {

AssetError imageError(const std::string& path, const std::string& forWhat, const std::string& reason) {
    return AssetError("cannot load image " + quotedName(path) + " for " + forWhat + ": " + reason);
}

// Widened before the multiplication, so that the product is not cut to 32 bits: 70000 by 70000 is
// 4.9 billion, more than 32 bits hold.
std::uint64_t pixelsOf(ImageSize size) { return std::uint64_t(size.width) * size.height; }

std::string overBudget(const Budget& budget, const std::string& files, const std::string& unit) {
    return "over the budget of all " + files + " together (" + std::to_string(budget.limit()) + " " + unit + ")";
}

AssetError fontError(const std::string& file, const std::string& reason) {
    return AssetError("cannot load font " + quotedName(file) + ": " + reason);
}

// The sound file's bytes and what its check found in them, read within the bound; throws
// AssetError.
SoundFile readSoundFile(const std::string& path) {
    // Both steps report through the same problem: reading sets the reason when there are no bytes,
    // the check when the bytes are no good. The single throw below serves either case.
    ReadProblem problem;
    std::optional<std::string> bytes = readFile(path, kSoundFileLimit, problem);
    std::optional<CheckedSound> sound;
    if (bytes) sound = checkSound(*bytes, problem.reason);
    if (!sound) throw soundError(path, problem.reason);
    return {std::move(*bytes), *sound};
}

// The image's bytes and size, read within the bound and checked whole; throws AssetError.
std::string readImage(const std::string& path, const std::string& forWhat, ImageSize& size) {
    ReadProblem problem;
    std::optional<std::string> bytes = readFile(path, kImageFileLimit, problem);
    std::optional<ImageSize> checked;
    if (bytes) checked = pngSize(*bytes, problem.reason);
    if (!checked) throw imageError(path, forWhat, problem.reason);
    size = *checked;
    return std::move(*bytes);
}

}  // namespace

AssetError soundError(const std::string& path, const std::string& reason) {
    return AssetError("cannot load sound " + quotedName(path) + ": " + reason);
}

void SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Assets::Assets() : fontFile_(BRIMWOOD_FONT) {}

Assets::~Assets() { clear(); }

ImageSize Assets::imageSize(const std::string& file, const std::string& forWhat) {
    // A file already admitted is answered without touching the disk, until clear.
    if (auto known = sizes_.find(file); known != sizes_.end()) return known->second;
    ImageSize size;
    readImage(path(file), forWhat, size);
    admit(file, forWhat, size);
    return size;
}

OwnedSurface Assets::image(const std::string& file, const std::string& forWhat) {
    // Checked again as at load: the file may have changed since, and the decoder takes only
    // what the check passes.
    ImageSize size;
    const std::string bytes = readImage(path(file), forWhat, size);
    admit(file, forWhat, size);
    OwnedSurface surface;
    {
        const QuietStderr quiet;
        // The stream only points at bytes, which therefore has to outlive the decoding. The final
        // 1 lets SDL_image close the stream; the surface has pixels of its own, so bytes may go
        // when the function returns.
        surface.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    }
    if (!surface) throw imageError(path(file), forWhat, IMG_GetError());
    return surface;
}

void Assets::admit(const std::string& file, const std::string& forWhat, ImageSize size) {
    // Throws before the size is stored, so a refused image is not remembered and the next request
    // reads it again.
    if (!imagePixels_.admit(file, pixelsOf(size)))
        throw imageError(path(file), forWhat, overBudget(imagePixels_, "images", "pixels"));
    sizes_[file] = size;
}

SoundFile Assets::sound(const std::string& file) {
    SoundFile sound = readSoundFile(path(file));
    // Counts the samples the sound has once converted, not the bytes of its file, which may be far
    // smaller.
    if (!soundSamples_.admit(file, convertedSamples(sound.sound, kCountedFormat)))
        throw soundError(path(file), overBudget(soundSamples_, "sounds", "samples"));
    return sound;
}

TTF_Font* Assets::font(int size) {
    auto found = fonts_.find(size);
    if (found != fonts_.end()) return found->second;
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw AssetError(std::string("cannot start the font renderer: ") + TTF_GetError());
    // The file is read for the first size only; later sizes open the same buffer. It must not be
    // refilled while a font is open, as the fonts point into it. clear leaves it filled, so fonts
    // opened afterwards need no new read.
    if (fontBytes_.empty()) {
        ReadProblem problem;
        std::optional<std::string> bytes = readFile(fontFile_, kFontFileLimit, problem);
        if (!bytes) throw fontError(fontFile_, problem.reason);
        if (bytes->empty()) throw fontError(fontFile_, "the file is empty");
        fontBytes_ = std::move(*bytes);
    }
    // The font reads its bytes as it draws, so they stay for as long as any size of it is open.
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size())), 1, size);
    if (!font) throw fontError(fontFile_, TTF_GetError());
    fonts_[size] = font;
    return font;
}

void Assets::textSize(const std::string& text, int size, int& w, int& h) {
    // Zeroed first, so the caller gets defined values even if the measuring fails; its result is
    // not looked at. A font that cannot be opened still throws.
    w = 0;
    h = 0;
    TTF_SizeUTF8(font(size), text.c_str(), &w, &h);
}

void Assets::clear() {
    sizes_.clear();
    imagePixels_.clear();
    soundSamples_.clear();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

std::string defaultAssetDir() {
    // The source tree's folder wins when it exists. The installed path is returned without a
    // check.
    if (std::filesystem::is_directory(BRIMWOOD_SOURCE_ASSETS)) return BRIMWOOD_SOURCE_ASSETS;
    return BRIMWOOD_INSTALLED_ASSETS;
}

}  // namespace bw
