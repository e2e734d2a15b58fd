/*
 * Keeps the counters and their texts in step, lays and hides the heart row, and runs the ice-cream
 * shop. State lives in the shared Hud and Shop, with the apple count read from the runner. A shop
 * is spawned by timer; moveShop then shifts it every game frame and tests the heroine against its
 * doorway, and entering with ice creams turns them into score and sets up a small indicator that
 * stepDeliveryIndicator shrinks in later frames. Counters must be reset before the hearts of a new
 * game are laid, since one of the rules builds the row from health.
 */
#include "game/shop_hud.h"

#include <string>

#include "game/globals.h"
#include "game/names.h"
#include "game/topuy33.h"

namespace bw {
namespace {

constexpr Color kHudColor{0.3, 0.1, 0.5};
constexpr int kHudTextSize = 18;
constexpr double kFirstHeartX = 375;
constexpr double kHeartY = 10;

// The shop's doorway, measured from its centre.
constexpr double kLeaveAboveDy = 10;  // above this the heroine has jumped out
// y grows downwards. Between 10 and 29 below the centre neither test applies, so exco keeps its
// value while she passes through that band.
constexpr double kInsideBelowDy = 29;
constexpr double kDoorLeftDx = -45;
constexpr double kDoorRightDx = 39;  // beyond this she has passed the shop

// The cast drops any fraction (4.9 gives "4") and spares the text the decimals that to_string
// prints for a double.
std::string wholeNumber(double value) { return std::to_string(static_cast<long long>(value)); }

Obj hudText(const std::string& name, const std::string& text, double x) {
    return stage().newText(name, text, x, 10, kHudTextSize, kHudColor);
}

void removeIndicator(Shop& shop) {
    shop.icindi.remove();
    shop.ictext1.remove();
    shop.ictext2.remove();
}

// The ice creams carried pay 7 each; a small "x N" above the heroine tells how many.
void deliverIceCreams() {
    Globals& s = g();
    Shop& shop = s.shop;
    const double x = s.runner.hero.x();
    const double y = s.runner.hero.y() - 42;
    // Setting the scales is what switches stepDeliveryIndicator on; they are empty until the first
    // delivery.
    shop.sax = 1;
    shop.say = 1;
    // Pay and indicator both read icenos, so it is cleared only after them: 3 ice creams add 21
    // points and show "x 3".
    addScore(s.hud.icenos * 7);
    shop.icindi = stage().newImage("icindi", "icsee.png", x, y);
    shop.ictext1 = stage().newText("ictext1", "x", x + 13, y, 26, Color{0.5, 0, 1});
    shop.ictext2 = stage().newText("ictext2", wholeNumber(s.hud.icenos), x + 26, y, 26, Color{0.8, 0, 1});
    s.hud.icenos = 0;
    showCount(s.hud.icet, s.hud.icenos);
}

}  // namespace

void Hud::report(StateFields& out) const {
    bw::report(out, {{"score", score}, {"health", health}, {"lnos", lnos}, {"icenos", icenos}, {"hxp", hxp}});
}

void Shop::report(StateFields& out) const {
    bw::report(out, {{"exco", exco}, {"conva", conva}, {"sax", sax}, {"say", say}});
}

// ---- counters and HUD ----

void showCount(Obj& text, double value) { text.setText(wholeNumber(value)); }

void addScore(double points) {
    Hud& hud = g().hud;
    hud.score += points;
    showCount(hud.scorev, hud.score);
}

void setHudTexts() {
    Globals& s = g();
    showCount(s.hud.scorev, s.hud.score);
    showCount(s.hud.lnot, s.hud.lnos);
    showCount(s.hud.icet, s.hud.icenos);
    // The apple count is the runner's attva, not a field of Hud.
    showCount(s.hud.weapt, s.runner.attva);
}

void resetGameCounters() {
    Globals& s = g();
    s.hud.score = 0;
    s.hud.health = 5;
    s.hud.lnos = 0;
    s.hud.icenos = 0;
    s.runner.attva = 0;
    setHudTexts();
}

// The hearts and the lives number are not covered; the heart row has setHeartRowVisible.
void setHudVisible(bool visible) {
    Hud& h = g().hud;
    for (Obj* o : {&h.board, &h.scoret, &h.scorev, &h.loli, &h.colr1, &h.lnot, &h.iceind, &h.colr2, &h.icet, &h.weapind,
                   &h.colr3, &h.weapt})
        o->setVisible(visible);
}

// ---- hearts ----

// Heart k shows while health is at least k; nothing here shows a heart again.
void applyHeartRule() {
    // Hearts count from 1 but are stored from index 0. With health 3, hearts 4 and 5 are hidden,
    // at indices 3 and 4.
    Hud& h = g().hud;
    for (int k = 1; k <= 5; ++k)
        if (h.health < k) h.hearti[k - 1].setVisible(false);
}

void buildHeartRow() {
    Hud& h = g().hud;
    // hxp moves on only past hearts made here, so the places come out right when the row was
    // cleared first, as the refill rule does. The loop also stops at health: with health 2 just
    // two hearts are made.
    h.hxp = kFirstHeartX;
    for (int k = 1; k <= 5 && k <= h.health; ++k) {
        Obj& heart = h.hearti[k - 1];
        if (heart) continue;
        heart = stage().newImage(tableName("hearti", k), "hearti.png", h.hxp, kHeartY);
        h.hxp += kHeartStep;
    }
    setHeartRowVisible(true);
}

void clearHeartRow() {
    for (Obj& heart : g().hud.hearti) heart.remove();
}

void layHeartRow(double step) {
    Hud& h = g().hud;
    // Health plays no part here, five are always laid. With a step of 23 they stand at 375, 398,
    // 421, 444 and 467.
    h.hxp = kFirstHeartX;
    for (std::size_t k = 0; k < h.hearti.size(); ++k) {
        h.hearti[k] = stage().newImage(tableName("hearti", static_cast<int>(k) + 1), "hearti.png", h.hxp, kHeartY);
        h.hxp += step;
    }
}

void setHeartRowVisible(bool visible) {
    for (Obj& heart : g().hud.hearti) heart.setVisible(visible);
}

void makeLivesNumber(Place at) {
    Hud& h = g().hud;
    h.lifetext = stage().newText("lifetext", wholeNumber(h.health), at.x, at.y, kHudTextSize, kHudColor);
}

void showLivesNumber() {
    Hud& h = g().hud;
    if (h.lifetext) showCount(h.lifetext, h.health);
}

// Runs after resetGameCounters, so refill finds health at 5 and builds the full row.
void layGameStartHearts(GameStartHearts rule) {
    switch (rule) {
        case GameStartHearts::refill:
            clearHeartRow();
            buildHeartRow();
            return;
        case GameStartHearts::showThenLayOver:
            // Has to come first: once layHeartRow has replaced the handles, the old hearts can no
            // longer be shown.
            setHeartRowVisible(true);
            layHeartRow(kHeartStep);
            return;
        case GameStartHearts::layOver: layHeartRow(kHeartStep); return;
    }
}

// ---- shop ----

void moveShop(double mava) {
    Globals& s = g();
    Shop& shop = s.shop;
    if (!shop.shop) return;
    // Moved before the tests, so that they judge the heroine against the place the shop has in
    // this frame.
    shop.shop.setX(shop.shop.x() - mava);
    const double shopX = shop.shop.x();
    const double shopY = shop.shop.y();
    const double heroX = s.runner.hero.x();
    const double heroY = s.runner.hero.y();

    if (heroY < shopY + kLeaveAboveDy) shop.exco = 0;
    // With the shop at (200, 243) she is inside from y 272 down, strictly between x 155 and 239;
    // above y 253 she counts as out.
    if (heroY >= shopY + kInsideBelowDy && heroX > shopX + kDoorLeftDx && heroX < shopX + kDoorRightDx) {
        shop.exco = 1;
        if (shop.conva == 0) {
            if (s.hud.icenos > 0) deliverIceCreams();
            // Set even when she carried nothing, so a visit gets one chance to deliver. Jumping
            // out clears exco but not conva, so dropping back into the same shop pays nothing
            // more.
            shop.conva = 1;
        }
    }
    // Passing the right edge ends the visit and lets the next shop deliver again.
    if (heroX > shopX + kDoorRightDx) {
        shop.exco = 0;
        shop.conva = 0;
        removeIndicator(shop);
    }
}

// The texts are scaled with the factors already lowered in this frame, one step ahead of the image.
void stepDeliveryIndicator(double mava) {
    Shop& shop = g().shop;
    // Guards the dereferences below, as both scales are empty before the first delivery.
    if (!shop.sax || !shop.say) return;
    if (shop.icindi) {
        shop.icindi.moveBy(-mava, 0);
        // scale multiplies the present size, so the shrinking builds up: factors 1, 0.99 and 0.98
        // leave the image at about 0.97 after three frames.
        shop.icindi.scale(*shop.sax, *shop.say);
        if (*shop.sax >= 0) {
            *shop.sax -= 0.01;
            *shop.say -= 0.01;
        }
    }
    for (Obj* text : {&shop.ictext1, &shop.ictext2}) {
        if (!*text) continue;
        text->moveBy(-mava, 0);
        text->scale(*shop.sax, *shop.say);
    }
}

// ---- the scene's HUD and shop ----

void Topuy33::buildHud() {
    Globals& s = g();
    Hud& h = s.hud;
    h.board = stage().newImage("board", "board.png", 250, 11);
    h.scoret = stage().newImage("scoret", "score.png", -20, 10);
    // The number texts are made from the counters as they stand, which is why load sets the game's
    // load values before it builds the HUD.
    h.scorev = hudText("scorev", wholeNumber(h.score), 33);
    h.loli = stage().newImage("loli", "loliin.png", 91, 10);
    h.colr1 = hudText("colr1", ":", 103);
    h.lnot = hudText("lnot", wholeNumber(h.lnos), 124);
    h.iceind = stage().newImage("iceind", "iceind.png", 175, 10);
    h.colr2 = hudText("colr2", ":", 186);
    h.icet = hudText("icet", wholeNumber(h.icenos), 217);
    h.weapind = stage().newImage("weapind", "weaind.png", 259, 10);
    h.colr3 = hudText("colr3", ":", 277);
    h.weapt = hudText("weapt", wholeNumber(s.runner.attva), 298);
}

void Topuy33::buildLoadHearts() {
    Hud& h = g().hud;
    if (rules_.loadHeartRowStep) layHeartRow(*rules_.loadHeartRowStep);
    if (rules_.livesNumberAt) makeLivesNumber(*rules_.livesNumberAt);
    // Starts at index 1, so the first heart keeps showing. The hearts have to be laid by then,
    // hence the order of these steps.
    if (rules_.loadRowShowsFirstOnly)
        for (std::size_t k = 1; k < h.hearti.size(); ++k) h.hearti[k].setVisible(false);
}

void Topuy33::spawnShop() {
    // The timer ticks on whatever screen is up; a tick that may not act simply makes no shop.
    if (!spawnersAct()) return;
    g().shop.shop = stage().newImage("shop", "icshop.png", 600, 243);
    // Shorter than the 30000 between spawns, so a shop is gone before the next one takes over its
    // handle.
    timers().after(28000, 1, timer(&Topuy33::removeShop));
}

void Topuy33::removeShop() { g().shop.shop.remove(); }

}  // namespace bw
