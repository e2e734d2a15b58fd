#pragma once
// Draws the stage's display list onto an SDL renderer: the window's, or a software one for
// screenshots. Images are kept by the image store, made once per file; texts' textures once per
// string, size and colour. Texts are drawn where the text layout puts them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display_object.h"
#include "platform/sdl/image_store.h"
#include "platform/sdl/overdrawn_copies.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/turned_copies.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bw {

class Assets;
class Stage;

class StageRenderer {
public:
    StageRenderer(SDL_Renderer* renderer, Assets& assets);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears to black and draws every visible object, back to front. Does not present.
    void draw(Stage& stage);

private:
    struct TextTexture {
        std::string text;
        int fontSize = 0;
        std::uint32_t rgba = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastSeen = 0;
    };

    SDL_Texture* textTexture(std::uint32_t id, const DisplayObject& object);
    void dropUnseenTexts();

    SDL_Renderer* renderer_;
    const bool software_;  // SDL's software renderer, whose blitter reads every pixel of a copy
    Assets& assets_;
    ImageStore images_;
    TextLayout layout_;              // reads images_
    std::vector<DrawnCopy> copies_;  // this drawing's, back to front
    OverdrawnCopies overdrawn_;
    TurnedCopies turned_;  // images' only: a text's texture may be made again at the same address
    std::unordered_map<std::uint32_t, TextTexture> texts_;  // by object id
    std::uint64_t drawCount_ = 0;
};

}  // namespace bw
