#include "platform/sdl/stage_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets.h"
#include "platform/quoted.h"
#include "platform/sdl/overdrawn_copies.h"
#include "platform/sdl/painted_parts.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace bw {
namespace {

Uint8 channel(double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

SDL_Color sdlColor(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), 255}; }

std::uint32_t packed(const SDL_Color& c) {
    return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

SDL_Rect sourceRect(const FrameRect& f) {
    const PixelRect p = framePixels(f);
    return {p.x, p.y, p.w, p.h};
}

// True when a copy lies wholly off the field, which is all any target shows.
bool offField(const DrawnCopy& copy) {
    const Box box = paintedBox(copy);
    return box.right < 0 || box.left > kFieldWidth || box.bottom < 0 || box.top > kFieldHeight;
}

// True when SDL draws the copy as a plain blit of its part at its own size, to its place
// truncated to whole pixels, which parts of it drawn there reproduce pixel for pixel.
bool straightAtItsOwnSize(const DrawnCopy& copy) {
    const SDL_Rect source = shownPart(copy);
    return !sdlTurns(copy) && copy.place.w == static_cast<float>(source.w) &&
           copy.place.h == static_cast<float>(source.h);
}

bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, Assets& assets)
    : renderer_(renderer),
      software_(softwareRenderer(renderer)),
      assets_(assets),
      layout_(assets),
      turned_(renderer, software_) {}

StageRenderer::~StageRenderer() {
    // Every image with a partly covering texture has its whole one.
    for (auto& [file, partly] : partlyCovering_)
        if (partly.texture && partly.texture != files_.at(file)) SDL_DestroyTexture(partly.texture);
    for (auto& [file, texture] : files_) SDL_DestroyTexture(texture);
    for (auto& [id, text] : texts_)
        if (text.texture) SDL_DestroyTexture(text.texture);
}

void StageRenderer::draw(Stage& stage) {
    ++drawCount_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const std::vector<PlacedText>& texts = layout_.layOut(stage);
    auto nextText = texts.begin();
    copies_.clear();
    for (std::uint32_t id : stage.order()) {
        const DisplayObject& object = stage.at(id);
        if (object.kind == ObjectKind::text) texts_[id].lastSeen = drawCount_;
        if (!object.visible) continue;

        DrawnCopy copy;
        copy.name = &object.name;
        switch (object.kind) {
            case ObjectKind::image:
                copy.file = &object.source;
                copy.texture = fileTexture(object.source, object.name);
                break;
            case ObjectKind::sprite:
                if (!object.sheet) break;
                copy.file = &object.sheet->file;
                copy.texture = fileTexture(object.sheet->file, object.name);
                copy.source = sourceRect(frameRect(object.sheet->layout, stage.handleOf(id).frame()));
                copy.part = true;
                break;
            case ObjectKind::text: copy.texture = textTexture(id, object); break;
        }
        if (!copy.texture) continue;

        double shrink = 1;
        if (nextText != texts.end() && nextText->id == id) shrink = (nextText++)->shrink;
        float w = static_cast<float>(object.width * object.xScale * shrink);
        float h = static_cast<float>(object.height * object.yScale * shrink);
        copy.place = {static_cast<float>(object.x) - w / 2, static_cast<float>(object.y) - h / 2, w, h};
        copy.rotation = object.rotation;
        if (!offField(copy)) copies_.push_back(copy);
    }
    overdrawn_.mark(copies_);
    for (DrawnCopy& copy : copies_) {
        const PartlyCovering* partly = copy.overdrawn ? &partlyCovering(copy) : nullptr;
        if (partly) copy.texture = partly->texture;
        if (!copy.texture || (copy.file && turned_.draw(copy))) continue;
        if (partly && software_ && straightAtItsOwnSize(copy)) {
            drawParts(renderer_, copy.texture, partly->parts, shownPart(copy),
                      {static_cast<int>(copy.place.x), static_cast<int>(copy.place.y)});
        } else {
            SDL_RenderCopyExF(renderer_, copy.texture, copy.part ? &copy.source : nullptr, &copy.place, copy.rotation,
                              nullptr, SDL_FLIP_NONE);
        }
    }
    turned_.endDrawing();
    dropUnseenTexts();
}

SDL_Texture* StageRenderer::fileTexture(const std::string& file, const std::string& forWhat) {
    auto found = files_.find(file);
    if (found != files_.end()) return found->second;
    // The texture holds its own copy of the pixels, so the decoded image goes once it is made.
    const OwnedSurface image = assets_.image(file, forWhat);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image.get());
    if (!texture)
        throw AssetError("cannot make a texture of " + quotedName(assets_.path(file)) + ": " + SDL_GetError());
    files_[file] = texture;
    return texture;
}

const StageRenderer::PartlyCovering& StageRenderer::partlyCovering(const DrawnCopy& copy) {
    const std::string& file = *copy.file;
    auto found = partlyCovering_.find(file);
    if (found != partlyCovering_.end()) return found->second;
    PartlyCovering& partly = partlyCovering_[file];
    partly.texture = copy.texture;
    partly.parts = {{0, 0, 0, 0}};
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &partly.parts[0].w, &partly.parts[0].h);
    // Smoothed scaling or turning would blend the cleared pixels into their neighbours.
    SDL_ScaleMode scaling;
    if (SDL_GetTextureScaleMode(copy.texture, &scaling) != 0 || scaling != SDL_ScaleModeNearest) return partly;
    bool anyLeft = false;
    const OwnedSurface image = assets_.image(file, *copy.name);
    if (!clearFullyCoveringPixels(*image, anyLeft)) return partly;
    if (!anyLeft) {
        partly.texture = nullptr;
    } else if (SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, image.get())) {
        partly.texture = made;
        partly.parts = paintedParts(*image);
    }
    return partly;
}

SDL_Texture* StageRenderer::textTexture(std::uint32_t id, const DisplayObject& object) {
    TextTexture& cached = texts_[id];
    SDL_Color color = sdlColor(object.fill);
    if (cached.texture && cached.text == object.source && cached.fontSize == object.fontSize &&
        cached.rgba == packed(color))
        return cached.texture;

    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
    cached.text = object.source;
    cached.fontSize = object.fontSize;
    cached.rgba = packed(color);
    if (object.source.empty()) return nullptr;  // the font renderer refuses empty strings

    SDL_Surface* surface = TTF_RenderUTF8_Blended(assets_.font(object.fontSize), object.source.c_str(), color);
    if (!surface) return nullptr;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return cached.texture;
}

// Objects' ids are reused after removal, so texts of objects no longer on the stage go.
void StageRenderer::dropUnseenTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastSeen == drawCount_) {
            ++it;
        } else {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        }
    }
}

}  // namespace bw
