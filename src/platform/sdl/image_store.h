#pragma once
// All that the drawing keeps of each image file, made from one decode of it at its first ask:
// its texture, what a copy of it still shows under an identical later copy, and its fully opaque
// pixels, which hide the texts drawn under it. The decoded pixels go once these are made, so a
// file that changes on disk later cannot give them different pictures.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/opaque_parts.h"

namespace bw {

class Assets;

struct StoredImage {
    SDL_Texture* texture = nullptr;  // the whole image; none where the store has no renderer
    // What a copy still shows under an identical later copy (see overdrawn_copies.h): its partly
    // covering pixels, nothing (no texture), or, where those cannot be drawn alone, the whole
    // texture; with the parts of that texture that paint.
    SDL_Texture* partlyCovering = nullptr;
    std::vector<SDL_Rect> partlyCoveringParts;
    OpaquePixels opaque;
};

class ImageStore {
public:
    // Without a renderer it keeps only the opaque pixels, for a text layout that draws nothing.
    ImageStore(Assets& assets, SDL_Renderer* renderer);
    ~ImageStore();
    ImageStore(const ImageStore&) = delete;
    ImageStore& operator=(const ImageStore&) = delete;

    // The file's image, made at the first ask; throws AssetError as Assets::image does, or when
    // its texture cannot be made.
    const StoredImage& image(const std::string& file, const std::string& forWhat);

private:
    void makeTextures(const std::string& file, SDL_Surface& image, StoredImage& stored);

    Assets& assets_;
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, StoredImage> images_;  // by file
};

}  // namespace bw
