/*
 * Builds, scrolls, recycles and hands out what the heroine can stand on or collect: platforms with
 * their lollipops and step bodies, ice creams and falling apples. The objects live in g().items,
 * which the free functions and the Topuy33 methods share. Each frame's duties move them by mava
 * and send the platforms round again, while pick-ups change score and counters and set one-shot
 * timers. The Topuy33 methods are mostly what those timers call; the ones that spawn something ask
 * spawnersAct() when they run, not when the timer was set.
 */
#include "game/collectibles.h"

#include <utility>

#include "game/globals.h"
#include "game/names.h"
#include "game/topuy33.h"

namespace bw {
namespace {

// The smallest y a platform can get. As y grows downwards this is the uppermost place on the
// screen, and the "highest" given to drawPlatformHeight is the largest y.
constexpr double kLowestPlatform = 91;
constexpr double kPlatformLoadX[3] = {900, 1700, 2600};
// Each is the load x plus 85, so the gaps of 800 and 900 between the platforms stay the same after
// every round.
constexpr double kPlatformRecycleX[3] = {985, 1785, 2685};
// With those gaps, platform2 is then at -1100 and platform1 at -1900, so the last platform's x is
// enough to test.
constexpr double kRecycleAtX = -200;  // platform3 this far left sends all three round again

struct LollipopPlace {
    const char* file;
    int platform;
    double dx;    // from the platform's centre; every lollipop stands 25 above it
    double turn;  // degrees per frame
};
constexpr LollipopPlace kLollipops[5] = {
    {"lol1.png", 0, -50, 1},  {"lol5.png", 0, 50, 0.7}, {"lol2.png", 1, -50, 1},
    {"lol3.png", 1, 50, 0.7}, {"lol4.png", 2, 0, 0.7},
};
constexpr double kLollipopAbove = 25;
constexpr double kWobbleLimit = 15;

constexpr double kStepAhead = 85;
constexpr double kStepAbove = 21;

constexpr const char* kIceFiles[2] = {"icecream1.png", "icecream2.png"};
constexpr double kIceY = 78;
constexpr double kIceStep[2] = {0.5, 0.4};
constexpr double kIceTop = 73;
constexpr double kIceBottom = 83;
constexpr double kIceMinGap = 40;  // closer than this, the pair is pulled apart
constexpr double kIce2Shift = 40;
constexpr double kIce1Shift = 60;
constexpr int kIcePairLifeMs = 10000;

constexpr int kRespawnMs = 10000;
constexpr int kIcePopupMs = 1500;

const BodyOptions kStaticBody{.type = BodyType::staticBody, .friction = 0, .bounce = 0};

// Where lollipop k stands on its platform.
double lollipopX(int k, double platformX) { return platformX + kLollipops[k].dx; }
double lollipopY(double platformY) { return platformY - kLollipopAbove; }

void putLollipopOnPlatform(int k) {
    Collectibles& items = g().items;
    Obj& lolli = items.lolli[k];
    const Obj& platform = items.platform[kLollipops[k].platform];
    // A lollipop that has been taken is absent until it respawns and is passed over; makeLollipop
    // reads the platform's place at that time.
    if (!lolli) return;
    lolli.setX(lollipopX(k, platform.x()));
    lolli.setY(lollipopY(platform.y()));
}

void putStepBodyOnPlatform(int p) {
    Collectibles& items = g().items;
    items.wascor[p].setX(items.platform[p].x() + kStepAhead);
    items.wascor[p].setY(items.platform[p].y() - kStepAbove);
}

void putItemsOnPlatforms() {
    for (int k = 0; k < 5; ++k) putLollipopOnPlatform(k);
    for (int p = 0; p < 3; ++p) putStepBodyOnPlatform(p);
}

Obj newLollipopImage(int k, double x, double y) {
    return stage().newImage(numberedName("lolli", k + 1), kLollipops[k].file, x, y);
}

// Turns clockwise up to 15 degrees, then back down to -15.
void wobble(int k, double mava) {
    Collectibles& items = g().items;
    Obj& lolli = items.lolli[k];
    if (!lolli) return;
    // The angle alone does not tell which way the lollipop is turning, so the direction is kept
    // from frame to frame: 0 clockwise, 1 back.
    double& turningBack = items.lollyv[k];
    // The limit is tested before the turn, so the angle can pass it by part of a step: at 0.7 a
    // frame from 0 it goes from 14.7 to 15.4, and turns back on the next frame.
    if (lolli.rotation() >= kWobbleLimit) turningBack = 1;
    if (lolli.rotation() <= -kWobbleLimit) turningBack = 0;
    lolli.setX(lolli.x() - mava);
    lolli.rotate(turningBack == 0 ? kLollipops[k].turn : -kLollipops[k].turn);
}

// The popup's parts drift and shrink by their factors, only while present.
void shrinkPopupPart(Obj& part, double& factor, double mava) {
    if (!part) return;
    part.setX(part.x() - mava);
    // The factor is the caller's lsus or lsus1, so the shrinking carries on over the frames until
    // pickUpIceCream puts it back to 1.
    if (factor > 0) factor -= 0.01;
    part.scale(factor, factor);
}

void removeIcePopupParts() {
    Collectibles& items = g().items;
    items.jusic.remove();
    items.just1.remove();
}

}  // namespace

void Collectibles::report(StateFields& out) const {
    reportNumbered(out, "plapo", plapo);
    reportNumbered(out, "lrav", lrav);
    reportNumbered(out, "lollyv", lollyv);
    reportNumbered(out, "icv", icv);
    bw::report(out, {{"lsus", lsus}, {"lsus1", lsus1}});
}

// ---- frame duties ----

void stepIcePopup(double mava) {
    Collectibles& items = g().items;
    shrinkPopupPart(items.jusic, items.lsus, mava);
    shrinkPopupPart(items.just1, items.lsus1, mava);
}

void bobIceCreams() {
    Collectibles& items = g().items;
    for (int k = 0; k < 2; ++k) {
        Obj& ice = items.ice[k];
        if (!ice) continue;
        double& movingDown = items.icv[k];
        // Moves first and then tests the limits. From 78 going up, the first ice cream reaches 73
        // after 10 steps of 0.5; the second turns at 72.8, after 13 steps of 0.4.
        ice.setY(ice.y() + (movingDown == 0 ? -kIceStep[k] : kIceStep[k]));
        if (ice.y() <= kIceTop) movingDown = 1;
        if (ice.y() >= kIceBottom) movingDown = 0;
    }
}

void recyclePlatforms(double highest) {
    Collectibles& items = g().items;
    if (items.platform[2].x() > kRecycleAtX) return;
    // New heights go to lrav; plapo keeps those drawn when the scene was built.
    for (auto& height : items.lrav) height = drawPlatformHeight(highest);
    for (int p = 0; p < 3; ++p) {
        items.platform[p].setX(kPlatformRecycleX[p]);
        items.platform[p].setY(*items.lrav[p]);
    }
    // Lollipops and step bodies are separate objects, so without this they would stay behind on
    // the left when their platforms jump.
    putItemsOnPlatforms();
}

void tiePlatformItems() { putItemsOnPlatforms(); }

// Everything gets the same mava, which keeps items in place over their platforms between
// recyclings. The lollipops are scrolled inside wobble, so they have no loop of their own here.
void moveCollectibles(double mava) {
    Collectibles& items = g().items;
    for (int k = 0; k < 5; ++k) wobble(k, mava);
    for (Obj& step : items.wascor) step.moveBy(-mava, 0);
    for (Obj& ice : items.ice) ice.moveBy(-mava, 0);
    for (Obj& apple : items.wea) apple.moveBy(-mava, 0);
    for (Obj& platform : items.platform) platform.moveBy(-mava, 0);
}

// ---- shared verbs ----

bool isPlatform(const Obj& o) {
    for (const Obj& platform : g().items.platform)
        if (o == platform) return true;
    return false;
}

bool isStepBody(const Obj& o) {
    for (const Obj& step : g().items.wascor)
        if (o == step) return true;
    return false;
}

double drawPlatformHeight(double highest) {
    // Both ends are cut to whole numbers, so 200.9 counts as 200. The highest given should not be
    // below 91, or the range would be reversed.
    return static_cast<double>(rng().between(static_cast<int>(kLowestPlatform), static_cast<int>(highest)));
}

void makeLollipop(int k) {
    Collectibles& items = g().items;
    const Obj& platform = items.platform[kLollipops[k].platform];
    items.lolli[k] = newLollipopImage(k, lollipopX(k, platform.x()), lollipopY(platform.y()));
    items.lolli[k].addBody(kStaticBody);
}

void makeIcePair() {
    Collectibles& items = g().items;
    for (int k = 0; k < 2; ++k) {
        const double x = rng().between(300, 500);
        items.ice[k] = stage().newImage(numberedName("ice", k + 1), kIceFiles[k], x, kIceY);
        items.ice[k].addBody(kStaticBody);
    }
    // The two x are drawn independently and may fall close together, so the pair is spaced once
    // both exist.
    spaceIceCreams();
}

// Moves the left one of a close pair further left. With ice1 at 430 and ice2 at 400, ice2 goes to
// 360 and the gap becomes 70; with ice1 at 400 and ice2 at 420, ice1 goes to 340 and the gap
// becomes 80. After the first shift ice2 is still on the left, so the second test cannot move ice1
// as well.
void spaceIceCreams() {
    Obj& ice1 = g().items.ice[0];
    Obj& ice2 = g().items.ice[1];
    const double ice1RightBy = ice1.x() - ice2.x();
    if (ice1RightBy > 0 && ice1RightBy <= kIceMinGap) ice2.setX(ice2.x() - kIce2Shift);
    const double ice2RightBy = ice2.x() - ice1.x();
    if (ice2RightBy > 0 && ice2RightBy <= kIceMinGap) ice1.setX(ice1.x() - kIce1Shift);
}

void pickUpLollipop(int k, Timers::Callback respawn) {
    Globals& s = g();
    addScore(7);
    s.hud.lnos += 1;
    showCount(s.hud.lnot, s.hud.lnos);
    takeLollipopAway(k, std::move(respawn));
}

// Takes the lollipop without score or count, and sets the respawn; pickUpLollipop adds the reward
// before calling it.
void takeLollipopAway(int k, Timers::Callback respawn) {
    g().items.lolli[k].remove();
    timers().after(kRespawnMs, 1, std::move(respawn));
}

void pickUpIceCream(int k, bool makePopup, Timers::Callback removePopup) {
    Globals& s = g();
    Collectibles& items = s.items;
    addScore(13);
    items.ice[k].remove();
    s.hud.icenos += 1;
    showCount(s.hud.icet, s.hud.icenos);
    items.lsus = 1;
    items.lsus1 = 1;
    // The parts of an earlier popup go before their handles are filled again. This happens even
    // when no new popup is wanted.
    removeIcePopupParts();
    if (!makePopup) return;
    items.jusic = stage().newImage("jusic", "adice.png", 230, 150);
    items.just1 = stage().newText("just1", "+1", 270, 150, 39, Color{0.8, 0, 1});
    timers().after(kIcePopupMs, 1, std::move(removePopup));
}

void dropFallingApple(int k, CollisionListener onHit) {
    Obj& apple = g().items.wea[k];
    apple = stage().newImage(numberedName("wea", k + 1), "chocapple.png", rng().between(200, 650), 0);
    apple.addBody({.type = BodyType::dynamicBody, .friction = 0, .bounce = 0.2});
    apple.setCollisionListener(std::move(onHit));
}

void catchFallingApple(int k) {
    Globals& s = g();
    s.runner.attva += 1;
    showCount(s.hud.weapt, s.runner.attva);
    addScore(3);
    s.items.wea[k].remove();
}

// ---- the scene's platforms and collectibles ----

void Topuy33::buildPlatformsAndCollectibles() {
    Collectibles& items = g().items;
    // Heights come first because the lollipops are made before the platform images and cannot read
    // a platform's y yet. With a height of 120, the first lollipop stands at 900 - 50 = 850, 120 -
    // 25 = 95.
    for (double& height : items.plapo) height = drawPlatformHeight(rules_.highestPlatform);
    for (int k = 0; k < 5; ++k) {
        const int p = kLollipops[k].platform;
        items.lolli[k] = newLollipopImage(k, lollipopX(k, kPlatformLoadX[p]), lollipopY(items.plapo[p]));
    }
    for (int p = 0; p < 3; ++p)
        items.platform[p] = stage().newImage(numberedName("platform", p + 1), numberedName("platform", p + 1) + ".png",
                                             kPlatformLoadX[p], items.plapo[p]);
    for (Obj& platform : items.platform) platform.addBody(kStaticBody);
    for (Obj& lolli : items.lolli) lolli.addBody(kStaticBody);
    const char* stepNames[3] = {"wascor", "wascor1", "wascor2"};
    for (int p = 0; p < 3; ++p) {
        items.wascor[p] =
            stage().newImage(stepNames[p], "wascor.png", kPlatformLoadX[p] + kStepAhead, items.plapo[p] - kStepAbove);
        items.wascor[p].addBody(kStaticBody);
        // Only the picture is hidden; the body just added is what contacts meet, and isStepBody
        // recognises it.
        items.wascor[p].setVisible(false);
    }
}

void Topuy33::buildFirstIceCreams() { makeIcePair(); }

void Topuy33::respawnLollipop(int k) {
    // The timer that leads here runs once, so if spawners do not act at that moment this call
    // leaves the place empty and sets no new try.
    if (spawnersAct()) makeLollipop(k);
}

void Topuy33::spawnIceCreams() {
    if (!spawnersAct()) return;
    makeIcePair();
    // Only pairs made here get this removal timer; buildFirstIceCreams sets none.
    timers().after(kIcePairLifeMs, 1, timer(&Topuy33::removeIceCreams));
}

void Topuy33::removeIceCreams() {
    for (Obj& ice : g().items.ice) ice.remove();
}

void Topuy33::removeIcePopup() { removeIcePopupParts(); }

void Topuy33::dropAppleWave() {
    if (!spawnersAct()) return;
    // The wave in ms: the first apple falls at 0 and goes at 5000, the second falls at 2000, the
    // third at 4000, and both of those go at 6000. An apple that is not caught therefore lasts 5,
    // 4 or 2 seconds.
    dropFallingApple(0, [this](const CollisionEvent& e) { onFallingAppleCollision(0, e); });
    timers().after(5000, 1, timer(&Topuy33::removeFirstFallingApple));
    timers().after(2000, 1, timer(&Topuy33::dropSecondApple));
    timers().after(4000, 1, timer(&Topuy33::dropThirdApple));
    timers().after(6000, 1, timer(&Topuy33::removeLaterFallingApples));
}

void Topuy33::dropSecondApple() {
    if (spawnersAct()) dropFallingApple(1, [this](const CollisionEvent& e) { onFallingAppleCollision(1, e); });
}

void Topuy33::dropThirdApple() {
    if (spawnersAct()) dropFallingApple(2, [this](const CollisionEvent& e) { onFallingAppleCollision(2, e); });
}

void Topuy33::removeFirstFallingApple() { g().items.wea[0].remove(); }

// Not held back by spawnersAct(), so apples already dropped are cleared even after spawning has
// stopped.
void Topuy33::removeLaterFallingApples() {
    g().items.wea[1].remove();
    g().items.wea[2].remove();
}

void Topuy33::onFallingAppleCollision(int k, const CollisionEvent& e) {
    Globals& s = g();
    // Only the start of a contact counts, so one touch is not scored again when it ends.
    if (!fallingAppleRulesAct(rules_.contactStateTest) || e.phase != Phase::began) return;
    if (e.other == s.runner.hero)
        catchFallingApple(k);
    else if (isMonster(e.other))
        s.items.wea[k].remove();
}

}  // namespace bw
