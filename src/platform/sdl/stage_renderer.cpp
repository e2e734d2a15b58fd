/*
 * Draws the stage in two passes. The first walks the display list, finds each visible object's
 * texture and place, and gathers the copies that touch the field; the second draws them, once the
 * whole list has been marked for overdrawn copies. Text textures are cached by object id and
 * stamped with the number of the drawing, and those not stamped in this one are freed at the end.
 */
#include "platform/sdl/stage_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/assets.h"
#include "platform/sdl/painted_parts.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace bw {
namespace {

// Clamping comes first, as a value above 1 would otherwise wrap round in 8 bits: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 channel(double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

SDL_Color sdlColor(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), 255}; }

// Red lands in the top byte and alpha in the lowest, so 255, 128, 0, 255 becomes 0xFF8000FF. The
// number serves to compare colours in the text cache.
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
    // The comparisons are strict, so a copy that just touches the field's edge is kept.
    return box.right < 0 || box.left > kFieldWidth || box.bottom < 0 || box.top > kFieldHeight;
}

// True when SDL draws the copy as a plain blit of its part at its own size, to its place
// truncated to whole pixels, which parts of it drawn there reproduce pixel for pixel.
bool straightAtItsOwnSize(const DrawnCopy& copy) {
    const SDL_Rect source = shownPart(copy);
    // An exact match is meant: a 40 pixel wide part at scale 1 passes, while at scale 0.5 its
    // width is 20 and SDL has to scale it.
    return !sdlTurns(copy) && copy.place.w == static_cast<float>(source.w) &&
           copy.place.h == static_cast<float>(source.h);
}

bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Members are initialised in the order the class declares them: `images_` must stay ahead of
// `layout_`, and `software_` ahead of `turned_`, which take them as arguments.
StageRenderer::StageRenderer(SDL_Renderer* renderer, Assets& assets)
    : renderer_(renderer),
      software_(softwareRenderer(renderer)),
      assets_(assets),
      images_(assets, renderer),
      layout_(assets, images_),
      turned_(renderer, software_) {}

// SDL frees a renderer's textures along with it, so this object must be destroyed before its
// renderer.
StageRenderer::~StageRenderer() {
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
        // Stamped before the visibility test, so a text that is hidden for a while keeps its
        // texture.
        if (object.kind == ObjectKind::text) texts_[id].lastSeen = drawCount_;
        if (!object.visible) continue;

        DrawnCopy copy;
        copy.name = &object.name;
        switch (object.kind) {
            case ObjectKind::image:
                copy.file = &object.source;
                copy.texture = images_.image(object.source, object.name).texture;
                break;
            case ObjectKind::sprite:
                if (!object.sheet) break;
                copy.file = &object.sheet->file;
                copy.texture = images_.image(object.sheet->file, object.name).texture;
                copy.source = sourceRect(frameRect(object.sheet->layout, stage.handleOf(id).frame()));
                copy.part = true;
                break;
            case ObjectKind::text: copy.texture = textTexture(id, object); break;
        }
        // Nothing to draw: a sprite without a sheet, an empty text, or a texture that could not be
        // had.
        if (!copy.texture) continue;

        double shrink = 1;
        // The layout lists its texts in the order of this walk, so the iterator moves on only when
        // its own text comes up. Images and sprites keep a shrink of 1.
        if (nextText != texts.end() && nextText->id == id) shrink = (nextText++)->shrink;
        float w = static_cast<float>(object.width * object.xScale * shrink);
        float h = static_cast<float>(object.height * object.yScale * shrink);
        // An object's position is its centre, while SDL wants the top left: at x 100 a width of 40
        // starts at 80, and shrunk by half it starts at 90, still centred on 100.
        copy.place = {static_cast<float>(object.x) - w / 2, static_cast<float>(object.y) - h / 2, w, h};
        copy.rotation = object.rotation;
        if (!offField(copy)) copies_.push_back(copy);
    }
    overdrawn_.mark(copies_);
    for (DrawnCopy& copy : copies_) {
        // Both pointers are followed here, so only copies with a file may be marked as overdrawn;
        // texts have none.
        const StoredImage* image = copy.overdrawn ? &images_.image(*copy.file, *copy.name) : nullptr;
        if (image) copy.texture = image->partlyCovering;
        // A null texture here, including a null `partlyCovering`, means the copy is skipped. A
        // true result from `turned_` means the copy needs no further drawing.
        if (!copy.texture || (copy.file && turned_.draw(copy))) continue;
        if (image && software_ && straightAtItsOwnSize(copy)) {
            drawParts(renderer_, copy.texture, image->partlyCoveringParts, shownPart(copy),
                      {static_cast<int>(copy.place.x), static_cast<int>(copy.place.y)});
        } else {
            // A null source copies the whole texture, and a null centre turns the copy about the
            // middle of its place.
            SDL_RenderCopyExF(renderer_, copy.texture, copy.part ? &copy.source : nullptr, &copy.place, copy.rotation,
                              nullptr, SDL_FLIP_NONE);
        }
    }
    turned_.endDrawing();
    dropUnseenTexts();
}

SDL_Texture* StageRenderer::textTexture(std::uint32_t id, const DisplayObject& object) {
    TextTexture& cached = texts_[id];
    SDL_Color color = sdlColor(object.fill);
    // Scale and shrink are not compared, as they are applied when the texture is copied; a text
    // that only moves or changes scale keeps its texture.
    if (cached.texture && cached.text == object.source && cached.fontSize == object.fontSize &&
        cached.rgba == packed(color))
        return cached.texture;

    if (cached.texture) SDL_DestroyTexture(cached.texture);
    // Cleared at once because the returns below can leave the entry without a new texture, and the
    // old pointer would then be destroyed twice. After a failure the null also makes the next
    // drawing try again.
    cached.texture = nullptr;
    cached.text = object.source;
    cached.fontSize = object.fontSize;
    cached.rgba = packed(color);
    if (object.source.empty()) return nullptr;  // the font renderer refuses empty strings

    SDL_Surface* surface = TTF_RenderUTF8_Blended(assets_.font(object.fontSize), object.source.c_str(), color);
    if (!surface) return nullptr;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The texture holds its own copy of the pixels, so the surface is freed whether or not the
    // texture was made.
    SDL_FreeSurface(surface);
    return cached.texture;
}

// Objects' ids are reused after removal, so texts of objects no longer on the stage go.
void StageRenderer::dropUnseenTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastSeen == drawCount_) {
            ++it;
        } else {
            // The map holds plain pointers, so the texture must be destroyed before its entry is
            // erased.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        }
    }
}

}  // namespace bw
