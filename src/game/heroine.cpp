/*
 * Turns taps and swipes into jumps, throws and speed boosts, and holds the heroine and her apples
 * in place frame by frame. The free functions work on the Runner they are given, while the Topuy33
 * methods bind them to the game's own runner. A swipe goes through trackSwipe, which stores the
 * touch, then through two tests that compare its start with its present x. The flags realcon and
 * confuv, set by a throw and a boost, hold until an "ended" event clears them.
 */
#include "game/heroine.h"

#include <utility>

#include "game/globals.h"
#include "game/names.h"
#include "game/topuy33.h"

namespace bw {
namespace {

constexpr double kCeilingY = 50;
constexpr int kRunAgainMs = 780;
// A touch counts as left of her below x - 1 and as right of her above x + 46.
constexpr double kLeftOfHero = 1;
constexpr double kRightOfHero = 46;
constexpr double kThrowDistance = 7;
constexpr double kBoostDistance = 21;
constexpr double kAppleAhead = 44;
constexpr double kAppleBelow = 29;  // the game's throw; the tutorial's is its own
constexpr double kAppleSpeedOverWorld = 7;
constexpr int kThrownAppleLifeMs = 1300;
constexpr double kBoostSpeed = 3;
constexpr double kNormalSpeed = 1;
constexpr int kBoostMs = 900;

void placeHeroAtRest(Runner& r, double y, bool falls) {
    r.hero.setY(y);
    r.hero.stopBody();
    r.hero.setFalls(falls);
}

}  // namespace

void Runner::report(StateFields& out) const {
    bw::report(out,
               {{"attva", attva},
                {"mava", mava},
                {"jcon1", jcon1},
                {"realcon", realcon},
                {"confuv", confuv},
                {"lefx", lefx},
                {"tcx", tcx},
                {"lefxm", lefxm},
                {"tcmx", tcmx}},
               suffix);
    reportNumbered(out, "temy", temy, suffix);
    bw::report(out, {{"hrr", hrr}, {"updj", updj}}, suffix);
}

// ---- out of play and back ----

void parkHero(Runner& r, double y) { placeHeroAtRest(r, y, false); }

void putHeroBack(Runner& r, double y) { placeHeroAtRest(r, y, true); }

// ---- frame duties ----

void holdHeroAtTop(Runner& r) { parkHero(r, 0); }

void clampHeroCeiling(Runner& r) {
    if (r.hero.y() <= kCeilingY) r.hero.setY(kCeilingY);
}

// Y grows downward, so the floor and everything below it pass. Clearing jcon1 is left to jump().
void heroFloorTest(Runner& r) {
    if (r.hero.y() >= kFloorY) r.jcon1 = 1;
}

double turnUpright(Obj& o) {
    const double angle = o.rotation();
    o.rotate(-angle);
    return angle;
}

void turnUpright(Runner& r) { r.hrr = turnUpright(r.hero); }

// Writing y every frame overrides gravity on the dynamic body, so the apple flies level. At mava 1
// it moves 8 points a frame, at mava 3 it moves 10.
void flyThrownApples(Runner& r) {
    for (std::size_t k = 0; k < r.herattack.size(); ++k) {
        Obj& apple = r.herattack[k];
        if (!apple) continue;
        apple.setX(apple.x() + r.mava + kAppleSpeedOverWorld);
        if (r.temy[k]) apple.setY(*r.temy[k]);
    }
}

// ---- shared verbs ----

void jump(Runner& r, double rise, Timers::Callback resumeRun) {
    r.hero.setY(r.hero.y() - rise);
    r.jcon1 = 0;
    playJump(r, std::move(resumeRun));
}

void playJump(Runner& r, Timers::Callback resumeRun) {
    r.hero.setSequence("jump");
    r.hero.play();
    timers().after(kRunAgainMs, 1, std::move(resumeRun));
}

void requestJump(Runner& r, Timers::Callback resumeRun) {
    r.updj = 1;
    playJump(r, std::move(resumeRun));
}

// updj starts unset, which also differs from 1, so nothing happens before the first request.
// Clearing it after the lift makes one request give one lift.
void carryOutPendingJump(Runner& r, double rise) {
    if (r.updj != 1) return;
    liftHero(r, rise);
    r.updj = 0;
}

void runAgain(Runner& r) {
    r.hero.setSequence("right");
    r.hero.play();
}

// With her at x 155, a start below 154 goes to lefx and one above 201 to tcx. A start between them
// changes neither, so the older starts stay in use.
bool trackSwipe(Runner& r, const TouchEvent& e) {
    const double heroX = r.hero.x();
    switch (e.phase) {
        case Phase::began:
            if (e.xStart < heroX - kLeftOfHero) r.lefx = e.xStart;
            if (e.xStart > heroX + kRightOfHero) r.tcx = e.xStart;
            return false;
        case Phase::moved:
            r.lefxm = e.x;
            r.tcmx = e.x;
            return true;
        case Phase::ended:
            r.realcon = 0;
            r.confuv = 0;
            return false;
    }
    return false;
}

// The optionals are tested before they are read, as reading an unset one is undefined. A start at
// 100 is due once the finger reaches 93, since 100 - 93 = 7.
bool leftSwipeDue(const Runner& r) {
    return r.lefx && r.lefxm && *r.lefx - *r.lefxm >= kThrowDistance && r.realcon == 0;
}

bool rightSwipeDue(const Runner& r) { return r.tcx && r.tcmx && *r.tcmx - *r.tcx >= kBoostDistance && r.confuv == 0; }

// With her at (155, 200) and belowHero 29, the apple is made at (199, 229) but temy keeps 200, so
// the next flyThrownApples lifts it to her height.
Obj& launchApple(Runner& r, int slot, double belowHero, layer::Membership body) {
    Obj& apple = r.herattack[slot];
    apple = stage().newImage(numberedName("herattack", slot + 1, r.suffix), "chocapple.png", r.hero.x() + kAppleAhead,
                             r.hero.y() + belowHero);
    r.temy[slot] = r.hero.y();
    apple.addBody(layer::in(layer::apple(body), {.type = BodyType::dynamicBody, .friction = 0, .bounce = 0}));
    return apple;
}

// Takes an apple without testing the stock: onSwipe has already checked that attva is at least 1.
void throwIntoSlot(Runner& r, int slot, CollisionListener onHit, Timers::Callback remover) {
    Obj& apple = launchApple(r, slot, kAppleBelow);
    r.attva -= 1;
    showCount(g().hud.weapt, r.attva);
    apple.setCollisionListener(std::move(onHit));
    timers().after(kThrownAppleLifeMs, 1, std::move(remover));
}

// The boost ends by its timer, not by the touch: lifting the finger frees confuv but leaves mava
// at 3.
void startSpeedBoost(Runner& r, Timers::Callback endBoost) {
    r.mava = kBoostSpeed;
    r.confuv = 1;
    timers().after(kBoostMs, 1, std::move(endBoost));
}

void stopSpeedBoost(Runner& r) { r.mava = kNormalSpeed; }

void liftHero(Runner& r, double by) { r.hero.setY(r.hero.y() - by); }

// ---- the scene's heroine ----

void Topuy33::buildHero() {
    Globals& s = g();
    Obj& hero = s.runner.hero;
    hero = stage().newSprite("hero", s.sheets.sheet1, s.sheets.heroine, kHeroColumn, kHeroStartY);
    hero.addBody(kHeroineBody);
    hero.setSequence("right");
    hero.play();
}

void Topuy33::onHeroTap(const TouchEvent&) {
    Globals& s = g();
    if (gameHandlersAct() && s.runner.jcon1 == 1) jump(s.runner, rules_.jumpRise, timer(&Topuy33::resumeRunAnim));
}

void Topuy33::resumeRunAnim() { runAgain(g().runner); }

void Topuy33::onSwipe(const TouchEvent& e) {
    Globals& s = g();
    Runner& r = s.runner;
    // trackSwipe must run before the two tests below, since it stores the x they compare. It
    // returns false for start and end events, so those never throw or boost.
    if (!gameHandlersAct() || !trackSwipe(r, e)) return;
    if (leftSwipeDue(r) && r.attva >= 1) throwApple();
    if (rightSwipeDue(r)) startSpeedBoost(r, timer(&Topuy33::endSpeedBoost));
}

// Uses slot 0 when it is empty and turns to slot 1 otherwise. The slot matters for the score: a
// monster hit from slot 0 earns 7 or 5 points, one from slot 1 earns none. If creation is refused
// while slot 0 is empty, realcon stays 0 and the same touch can still throw later.
void Topuy33::throwApple() {
    Runner& r = g().runner;
    const bool mayCreate = creationAllowed();
    if (!r.herattack[0]) {
        if (!mayCreate) return;
        throwIntoSlot(r, 0, collision(&Topuy33::onFirstThrownAppleHit), timer(&Topuy33::removeFirstThrownApple));
        r.realcon = 1;
        return;
    }
    // The older rule throws over a second apple still in flight, which is left behind untracked.
    const bool displace = rules_.secondThrow == SecondThrow::displace;
    // Where only the throw itself waits for health (the older rule too), a dead heroine's swipe
    // still spends the touch's throw.
    if (!mayCreate && !displace && rules_.secondSlotNeedsHealth) return;
    if (mayCreate && (displace || !r.herattack[1]))
        throwIntoSlot(r, 1, collision(&Topuy33::onSecondThrownAppleHit), timer(&Topuy33::removeSecondThrownApple));
    // With both slots in flight the touch's throw is spent all the same, at no cost.
    r.realcon = 1;
}

void Topuy33::endSpeedBoost() { stopSpeedBoost(g().runner); }

void Topuy33::removeFirstThrownApple() { g().runner.herattack[0].remove(); }

void Topuy33::removeSecondThrownApple() { g().runner.herattack[1].remove(); }

void Topuy33::onHeroCollision(const CollisionEvent& e) {
    Globals& s = g();
    if (!gameHandlersAct() || e.phase != Phase::began) return;
    Collectibles& items = s.items;
    const Obj& other = e.other;
    auto takeLollipop = [this](int k) { pickUpLollipop(k, [this, k] { respawnLollipop(k); }); };
    auto takeIceCream = [this](int k) { pickUpIceCream(k, creationAllowed(), timer(&Topuy33::removeIcePopup)); };

    if (other == items.lolli[0]) return takeLollipop(0);
    for (int k = 0; k < 2; ++k)
        if (other == items.ice[k]) return takeIceCream(k);
    for (int k = 1; k < 5; ++k)
        if (other == items.lolli[k]) return takeLollipop(k);
    // The first match ends the handler, so a step body lifts her without granting a jump, while a
    // platform contact grants one even above the floor.
    if (isStepBody(other)) return liftHero(s.runner, kStepLift);
    if (isPlatform(other)) s.runner.jcon1 = 1;
}

}  // namespace bw
