#pragma once
// The windmill chocolate drop of the prototype worlds: as a fan passes the heroine, one to three
// chocolate pieces fall from above it, and each piece that reaches the floor becomes a cream
// puddle that scrolls away with the world.
#include <array>
#include <functional>
#include <optional>

#include "game/world.h"
#include "platform/engine.h"

namespace bw {

struct ChocolateDrop {
    std::optional<double> crecv;         // the lock: 0 armed, + 1 a piece dropped; unset where there is no drop
    std::optional<double> cnov;          // pieces of the latest drop
    std::optional<double> movix, moviy;  // offsets of a one-piece drop
    std::optional<double> movx, movy;    // offsets of the latest piece of a larger drop
    std::array<Obj, 3> getchoc;          // getchoc[1..3]: the latest drop's pieces while they fall
    std::array<Obj, 8> shatt;            // shatt1 ... shatt8: one puddle slot each

    void report(StateFields& out) const;
};

// How a scene's pieces start and fall.
struct DropStyle {
    int upFrom = 100, upTo = 250;  // how far above the fan's lower corner a piece starts
    bool drift = true;             // falling pieces move right by mava, against the world
};

// The fan's window: her x from fan x + 7 to fan x + 78, both ends in.
bool fanOverHeroine(const Obj& fan, const Obj& hero);

// Slot k (0..7) of a drop's piece: each fan owns one slot for a lone piece and three for a larger drop.
int chocolateSlot(int fan, int pieces, int piece);

// The frame's test, wfan1 before wfan2: while the lock is open, the first fan over her drops.
// floorHandler(slot) is the slot's floor handler; rearm runs 7000 ms after each piece.
void testChocolateDrop(ChocolateDrop& d, const WorldCopy& w, const Obj& hero, const DropStyle& style,
                       const std::function<CollisionListener(int slot)>& floorHandler, const Timers::Callback& rearm);

// Falling pieces ride right by mava (where the style drifts); puddles scroll left with the world.
void moveChocolate(ChocolateDrop& d, const DropStyle& style, double mava);

// A piece's contact that began with a top-line tile: the piece becomes its slot's puddle at
// (its x, 308), an older puddle of the slot going first; removePuddle runs 4000 ms later. Only
// the entry still holding the piece is emptied: a newer drop may have refilled it.
void chocolateHitFloor(ChocolateDrop& d, const WorldCopy& w, int slot, const CollisionEvent& e,
                       Timers::Callback removePuddle);
void removeCreamPuddle(ChocolateDrop& d, int slot);
void rearmChocolateDrop(ChocolateDrop& d);

}  // namespace bw
