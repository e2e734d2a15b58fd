#include "platform/sdl/turned_copies.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/painted_parts.h"
#include "platform/settings.h"

namespace bw {
namespace {

// The pixels of the field that SDL may paint for the copy; empty when it paints none.
SDL_Rect paintedPixels(const DrawnCopy& copy) {
    const Box box = paintedBox(copy);
    const int left = static_cast<int>(std::floor(std::clamp(box.left, 0.0, double(kFieldWidth))));
    const int top = static_cast<int>(std::floor(std::clamp(box.top, 0.0, double(kFieldHeight))));
    const int right = static_cast<int>(std::ceil(std::clamp(box.right, 0.0, double(kFieldWidth))));
    const int bottom = static_cast<int>(std::ceil(std::clamp(box.bottom, 0.0, double(kFieldHeight))));
    return {left, top, right - left, bottom - top};
}

// The format of the surface SDL turns and blends: the texture's own when it turns the whole
// texture at its own size (SDL truncates the size it draws at), 32-bit ARGB when it first cuts or
// scales the texture into a new surface.
Uint32 turnedFormat(const DrawnCopy& copy, Uint32 textureFormat) {
    const SDL_Rect source = shownPart(copy);
    SDL_Rect whole{};
    SDL_QueryTexture(copy.texture, nullptr, nullptr, &whole.w, &whole.h);
    const bool ownSize = static_cast<int>(copy.place.w) == source.w && static_cast<int>(copy.place.h) == source.h;
    return SDL_RectEquals(&source, &whole) && ownSize ? textureFormat : Uint32(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

TurnedCopies::TurnedCopies(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

TurnedCopies::~TurnedCopies() {
    for (auto& [copy, kept] : kept_)
        if (kept.texture) SDL_DestroyTexture(kept.texture);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

bool TurnedCopies::draw(const DrawnCopy& copy) {
    if (!software_ || !sdlTurns(copy)) return false;
    DrawnCopy key = copy;
    key.file = key.name = nullptr;  // only the copy's pixels count, and these may not outlive it
    auto found = kept_.find(key);
    if (found == kept_.end()) {
        if (!keeps(copy)) return false;
        const Seen seen{copyHash(key), key};
        if (!drawnLastTime(seen)) {
            seen_.push_back(seen);
            return false;
        }
        Kept made;
        if (!turn(copy, made)) return false;
        found = kept_.emplace(key, made).first;
    }
    Kept& kept = found->second;
    kept.lastDrawn = drawings_;
    if (kept.texture)
        drawParts(renderer_, kept.texture, kept.parts, {0, 0, kept.place.w, kept.place.h},
                  {kept.place.x, kept.place.y});
    return true;
}

void TurnedCopies::endDrawing() {
    std::erase_if(kept_, [this](const auto& entry) {
        const Kept& kept = entry.second;
        if (kept.lastDrawn == drawings_) return false;
        if (kept.texture) SDL_DestroyTexture(kept.texture);
        return true;
    });
    ++drawings_;
    std::swap(seen_, seenLastTime_);
    seen_.clear();
    std::sort(seenLastTime_.begin(), seenLastTime_.end(), [](const Seen& a, const Seen& b) { return a.hash < b.hash; });
}

bool TurnedCopies::drawnLastTime(const Seen& seen) const {
    auto alike = std::lower_bound(seenLastTime_.begin(), seenLastTime_.end(), seen.hash,
                                  [](const Seen& s, std::size_t hash) { return s.hash < hash; });
    for (; alike != seenLastTime_.end() && alike->hash == seen.hash; ++alike)
        if (sameCopy(alike->copy, seen.copy)) return true;
    return false;
}

// What the kept result is blended as: SDL blends the surface it turns with the texture's blend
// mode and modulation, which the kept texture must share.
bool TurnedCopies::keeps(const DrawnCopy& copy) const {
    SDL_BlendMode blending;
    Uint8 alpha = 0, r = 0, g = 0, b = 0;
    Uint32 format = 0;
    return SDL_GetTextureBlendMode(copy.texture, &blending) == 0 && blending == SDL_BLENDMODE_BLEND &&
           SDL_GetTextureAlphaMod(copy.texture, &alpha) == 0 && alpha == 255 &&
           SDL_GetTextureColorMod(copy.texture, &r, &g, &b) == 0 && (r & g & b) == 255 &&
           SDL_QueryTexture(copy.texture, &format, nullptr, nullptr, nullptr) == 0 && SDL_BYTESPERPIXEL(format) == 4 &&
           SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 && SDL_ISPIXELFORMAT_ALPHA(format);
}

// SDL draws the copy without blending onto clear pixels: the turned surface lands as it is (its
// alpha, then its colours, added to nothing), and is read back in the format SDL blends it in.
bool TurnedCopies::turn(const DrawnCopy& copy, Kept& kept) {
    kept.place = paintedPixels(copy);
    if (kept.place.w <= 0 || kept.place.h <= 0) return true;
    if (!scratch_)
        scratch_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kFieldWidth, kFieldHeight);
    Uint32 textureFormat = 0;
    if (!scratch_ || SDL_QueryTexture(copy.texture, &textureFormat, nullptr, nullptr, nullptr) != 0) return false;
    const Uint32 format = turnedFormat(copy, textureFormat);

    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode drawBlending;
    SDL_Color drawColor;
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlending);
    SDL_GetRenderDrawColor(renderer_, &drawColor.r, &drawColor.g, &drawColor.b, &drawColor.a);
    SDL_SetRenderTarget(renderer_, scratch_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &kept.place);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(renderer_, copy.texture, copy.part ? &copy.source : nullptr, &copy.place, copy.rotation, nullptr,
                      SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    pixels_.resize(std::size_t(kept.place.w) * kept.place.h);
    const bool read = SDL_RenderReadPixels(renderer_, &kept.place, format, pixels_.data(), kept.place.w * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlending);
    SDL_SetRenderDrawColor(renderer_, drawColor.r, drawColor.g, drawColor.b, drawColor.a);
    if (!read) return false;

    SDL_Surface* turned =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), kept.place.w, kept.place.h, 32, kept.place.w * 4, format);
    if (!turned) return false;
    kept.parts = paintedParts(*turned);
    SDL_FreeSurface(turned);
    kept.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, kept.place.w, kept.place.h);
    if (!kept.texture) return false;
    SDL_UpdateTexture(kept.texture, nullptr, pixels_.data(), kept.place.w * 4);
    SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace bw
