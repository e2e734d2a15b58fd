/*
 * Runs a fan's chocolate drop from the first piece to the last cream puddle. testChocolateDrop
 * lets a fan drop only while the lock crecv is at 0, and every piece made raises it. The slot
 * worked out for a piece goes into its floor handler, and chocolateHitFloor uses that slot to
 * place the puddle. The state is in the ChocolateDrop passed in, and the callbacks come from the
 * caller.
 */
#include "game/chocolate_drop.h"

#include "game/collision_layers.h"
#include "game/names.h"

namespace bw {
namespace {

constexpr double kWindowFrom = 7;       // her x from fan x + 7 ...
constexpr double kWindowTo = 78;        // ... to fan x + 78
constexpr double kPieceFromFan = 74.5;  // a piece is made at the fan's centre plus this, both ways
constexpr int kRightFrom = 15, kRightTo = 35;
constexpr int kRearmMs = 7000;
constexpr double kPuddleY = 308;
constexpr int kPuddleLifeMs = 4000;
constexpr int kSlotsPerFan = 4;

void dropFromFan(ChocolateDrop& d, int fan, const Obj& fanImage, const DropStyle& style,
                 const std::function<CollisionListener(int slot)>& floorHandler, const Timers::Callback& rearm) {
    const int pieces = rng().between(1, 3);
    d.cnov = pieces;
    for (int k = 0; k < pieces; ++k) {
        Obj& piece = d.getchoc[k];
        piece = stage().newImage(tableName("getchoc", k + 1), "chocolate.png", fanImage.x() + kPieceFromFan,
                                 fanImage.y() + kPieceFromFan);
        std::optional<double>& right = pieces == 1 ? d.movix : d.movx;
        std::optional<double>& up = pieces == 1 ? d.moviy : d.movy;
        right = rng().between(kRightFrom, kRightTo);
        up = rng().between(style.upFrom, style.upTo);
        // Y grows downwards, so the minus raises the piece: with up at 150 it starts at the fan's
        // y + 74.5 - 150, which is 75.5 above that y.
        piece.moveBy(*right, -*up);
        piece.addBody({.type = BodyType::dynamicBody, .friction = 0, .bounce = 0, .category = layer::chocolate});
        piece.setCollisionListener(floorHandler(chocolateSlot(fan, pieces, k)));
        d.crecv = d.crecv.value_or(0) + 1;
        timers().after(kRearmMs, 1, rearm);
    }
}

}  // namespace

void ChocolateDrop::report(StateFields& out) const {
    bw::report(out,
               {{"crecv", crecv}, {"cnov", cnov}, {"movix", movix}, {"moviy", moviy}, {"movx", movx}, {"movy", movy}});
}

bool fanOverHeroine(const Obj& fan, const Obj& hero) {
    const double x = hero.x();
    return x >= fan.x() + kWindowFrom && x <= fan.x() + kWindowTo;
}

// A lone piece of fan 1 gets 1 * 4 + 0 = 4; the third of three gets 4 + 3 = 7, the last place in
// shatt.
int chocolateSlot(int fan, int pieces, int piece) { return fan * kSlotsPerFan + (pieces == 1 ? 0 : piece + 1); }

void testChocolateDrop(ChocolateDrop& d, const WorldCopy& w, const Obj& hero, const DropStyle& style,
                       const std::function<CollisionListener(int slot)>& floorHandler, const Timers::Callback& rearm) {
    for (int fan = 0; fan < 2; ++fan) {
        // Tested again for each fan, since a drop by the first must keep the second from dropping
        // in the same frame. An unset lock counts as open.
        if (d.crecv.value_or(0) != 0) return;
        if (fanOverHeroine(w.wfan[fan], hero)) dropFromFan(d, fan, w.wfan[fan], style, floorHandler, rearm);
    }
}

void moveChocolate(ChocolateDrop& d, const DropStyle& style, double mava) {
    if (style.drift)
        for (Obj& piece : d.getchoc) piece.moveBy(mava, 0);
    for (Obj& puddle : d.shatt) puddle.moveBy(-mava, 0);
}

void chocolateHitFloor(ChocolateDrop& d, const WorldCopy& w, int slot, const CollisionEvent& e,
                       Timers::Callback removePuddle) {
    if (e.phase != Phase::began || !e.self || !isTopLineTile(w, e.other)) return;
    Obj& puddle = d.shatt[slot];
    puddle.remove();
    puddle = stage().newImage(numberedName("shatt", slot + 1), "chocream.png", e.self.x(), kPuddleY);
    timers().after(kPuddleLifeMs, 1, std::move(removePuddle));
    for (Obj& entry : d.getchoc)
        if (entry == e.self) entry = Obj{};
    // The piece goes last: its x places the puddle, and its handle finds the entry to empty.
    Obj piece = e.self;
    piece.remove();
}

void removeCreamPuddle(ChocolateDrop& d, int slot) { d.shatt[slot].remove(); }

// Sets 0 instead of taking one off, so a single call opens the lock even after three pieces.
void rearmChocolateDrop(ChocolateDrop& d) { d.crecv = 0; }

}  // namespace bw
