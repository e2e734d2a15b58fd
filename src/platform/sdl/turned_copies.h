#pragma once
// Turned copies of images drawn from SDL's own turning, kept from one drawing to the next. SDL's
// software renderer turns a copy into a new surface each time it draws it, then blends that
// surface onto the field. Here a copy that lies still, drawn the same in the last drawing too, is
// turned by SDL once, onto a clear scratch target that takes the turned surface as it is; while
// the copy stays the same, that kept result is blended where SDL would blend its own, by the same
// blit, so the field comes out the same to the bit and a copy that lies still costs a blit, not a
// turn. A copy that moves is left to SDL: keeping it would cost a turn and a read back each
// drawing, for a result never used.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/drawn_copy.h"

namespace bw {

class TurnedCopies {
public:
    // Keeps nothing unless the renderer is SDL's software one.
    TurnedCopies(SDL_Renderer* renderer, bool software);
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    // Draws a copy of an image's texture that SDL would turn from its kept result, turning it
    // first if it is not kept yet but the last drawing drew it the same. False, drawing nothing,
    // for a copy SDL does not turn, one the last drawing did not draw the same, or where it keeps
    // nothing: SDL draws that one itself.
    bool draw(const DrawnCopy& copy);
    // Lets go of the results of copies that this drawing did not draw.
    void endDrawing();

private:
    struct Kept {
        SDL_Texture* texture = nullptr;  // nullptr where the copy leaves the field unchanged
        SDL_Rect place{};
        std::vector<SDL_Rect> parts;  // of the texture, which paint
        std::uint64_t lastDrawn = 0;
    };
    struct Same {
        bool operator()(const DrawnCopy& a, const DrawnCopy& b) const { return sameCopy(a, b); }
    };
    struct Hash {
        std::size_t operator()(const DrawnCopy& copy) const { return copyHash(copy); }
    };

    // A copy drawn by SDL itself, found again by its hash.
    struct Seen {
        std::size_t hash;
        DrawnCopy copy;
    };

    bool keeps(const DrawnCopy& copy) const;
    bool drawnLastTime(const Seen& seen) const;
    bool turn(const DrawnCopy& copy, Kept& kept);

    SDL_Renderer* renderer_;
    bool software_;
    SDL_Texture* scratch_ = nullptr;  // field-sized target that SDL turns a copy onto
    std::vector<Uint32> pixels_;
    std::unordered_map<DrawnCopy, Kept, Hash, Same> kept_;
    // The copies that SDL drew itself in this drawing, and in the last one (in order of hash).
    std::vector<Seen> seen_, seenLastTime_;
    std::uint64_t drawings_ = 0;
};

}  // namespace bw
