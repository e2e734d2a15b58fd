/*
 * Turns each image file into the textures and the opaque-pixel map the drawing needs, once per
 * file. image() answers from its map or decodes the file through Assets, and makeTextures then
 * builds the textures, altering the decoded pixels as it goes. The store owns the textures, so it
 * must be destroyed before the renderer, which frees its textures with itself.
 */
#include "platform/sdl/image_store.h"

#include "platform/assets.h"
#include "platform/quoted.h"
#include "platform/sdl/overdrawn_copies.h"
#include "platform/sdl/painted_parts.h"

namespace bw {
namespace {

void destroy(StoredImage& stored) {
    // Both pointers may name one texture, which must be destroyed only once.
    if (stored.partlyCovering && stored.partlyCovering != stored.texture) SDL_DestroyTexture(stored.partlyCovering);
    if (stored.texture) SDL_DestroyTexture(stored.texture);
}

}  // namespace

ImageStore::ImageStore(Assets& assets, SDL_Renderer* renderer) : assets_(assets), renderer_(renderer) {}

ImageStore::~ImageStore() {
    for (auto& [file, stored] : images_) destroy(stored);
}

const StoredImage& ImageStore::image(const std::string& file, const std::string& forWhat) {
    auto found = images_.find(file);
    if (found != images_.end()) return found->second;
    const OwnedSurface image = assets_.image(file, forWhat);
    StoredImage stored;
    // Read before makeTextures, which may clear the alpha of these very pixels.
    stored.opaque = OpaquePixels(*image);
    if (renderer_) makeTextures(file, *image, stored);
    // Stored only once complete, so a throw above leaves no entry and the next ask tries again.
    // References into an unordered_map survive rehashing, so the result stays good as more images
    // come in.
    return images_.emplace(file, std::move(stored)).first->second;
}

// The whole texture first: finding the partly covering pixels clears the others in `image`.
void ImageStore::makeTextures(const std::string& file, SDL_Surface& image, StoredImage& stored) {
    stored.texture = SDL_CreateTextureFromSurface(renderer_, &image);
    if (!stored.texture)
        throw AssetError("cannot make a texture of " + quotedName(assets_.path(file)) + ": " + SDL_GetError());
    // The whole texture is the fallback, kept by each early return below and when the second
    // texture can't be made.
    stored.partlyCovering = stored.texture;
    stored.partlyCoveringParts = {{0, 0, image.w, image.h}};
    // Smoothed scaling or turning would blend the cleared pixels into their neighbours.
    SDL_ScaleMode scaling;
    if (SDL_GetTextureScaleMode(stored.texture, &scaling) != 0 || scaling != SDL_ScaleModeNearest) return;
    bool anyLeft = false;
    if (!clearFullyCoveringPixels(image, anyLeft)) return;
    if (!anyLeft) {
        stored.partlyCovering = nullptr;
    } else if (SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, &image)) {
        stored.partlyCovering = made;
        stored.partlyCoveringParts = paintedParts(image);
    }
}

}  // namespace bw
