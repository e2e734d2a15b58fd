/*
 * Owns the one Globals record of the run: g() builds it on first use, resetGlobals() replaces it,
 * and the engine's state dump is passed down to its records.
 */
#include "game/globals.h"

#include <memory>

namespace bw {
namespace {
std::unique_ptr<Globals> current;
}

Globals& g() {
    if (!current) resetGlobals();
    return *current;
}

void resetGlobals() {
    current = std::make_unique<Globals>();
    // The reporter asks g() at each dump instead of keeping a reference, since a second reset
    // destroys the record that older references point to.
    if (hasEngine()) engine().setStateReporter([](StateFields& out) { g().report(out); });
}

void setGameLoadValues(double iceCreams) {
    Globals& s = g();
    s.runner = Runner{""};
    resetBuildCursors(s.world);  // a tutorial on the game's names may have laid its floor already
    s.hud.icenos = iceCreams;
}

void Globals::report(StateFields& out) const {
    screens.report(out);
    hud.report(out);
    runner.report(out);
    items.report(out);
    monsters.report(out);
    shop.report(out);
    over.report(out);
    music.report(out);
    world.report(out);
    runnerz.report(out);
    worldz.report(out);
    stepsz.report(out);
    steps.report(out);
    drop.report(out);
}

}  // namespace bw
