#pragma once
// Finds image and font data by file name. An image's size is read from its header when a scene
// names it; the image is decoded when it is first drawn.
#include <map>
#include <stdexcept>
#include <string>

#include "platform/png_check.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace bw {

// A missing or unreadable image, sound or font: the message names the file and what needed it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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
    // missing, unreadable, or not a whole PNG.
    ImageSize imageSize(const std::string& file, const std::string& forWhat);
    // The decoded image, cached; throws AssetError naming `forWhat` when it cannot be read.
    SDL_Surface* image(const std::string& file, const std::string& forWhat);
    // The bold font at a size, cached; throws AssetError naming the font's file when it is
    // missing, empty or not a font.
    TTF_Font* font(int size);
    // Width and height of a text in the bold font.
    void textSize(const std::string& text, int size, int& w, int& h);

    void clear();

private:
    std::string dir_;
    std::map<std::string, ImageSize> sizes_;
    std::map<std::string, SDL_Surface*> images_;
    std::map<int, TTF_Font*> fonts_;
    std::string fontFile_;
    std::string fontBytes_;  // the bold font's file, read once
};

// The asset folder of the build tree or of an installed copy.
std::string defaultAssetDir();

}  // namespace bw
