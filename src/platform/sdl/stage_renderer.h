#pragma once
// Draws the stage's display list onto an SDL renderer: the window's, or a software one for
// screenshots. Textures are made once per file and once per text string, size and colour;
// texts are drawn where the text layout puts them.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display_object.h"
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

    SDL_Texture* fileTexture(const std::string& file, const std::string& forWhat);
    // What a copy of an image still shows under an identical later copy: its partly covering
    // pixels, nothing (no texture), or, where those cannot be drawn alone, its whole texture; with
    // the parts of that texture that paint.
    struct PartlyCovering {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Rect> parts;
    };
    const PartlyCovering& partlyCovering(const DrawnCopy& copy);
    SDL_Texture* textTexture(std::uint32_t id, const DisplayObject& object);
    void dropUnseenTexts();

    SDL_Renderer* renderer_;
    const bool software_;  // SDL's software renderer, whose blitter reads every pixel of a copy
    Assets& assets_;
    TextLayout layout_;
    std::map<std::string, SDL_Texture*> files_;
    std::map<std::string, PartlyCovering> partlyCovering_;  // by file
    std::vector<DrawnCopy> copies_;                         // this drawing's, back to front
    OverdrawnCopies overdrawn_;
    TurnedCopies turned_;  // images' only: a text's texture may be made again at the same address
    std::unordered_map<std::uint32_t, TextTexture> texts_;  // by object id
    std::uint64_t drawCount_ = 0;
};

}  // namespace bw
