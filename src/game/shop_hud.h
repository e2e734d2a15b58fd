#pragma once
// The counters, the HUD that shows them, the heart row and the ice-cream shop.
#include <array>
#include <optional>

#include "game/game_rules.h"
#include "platform/engine.h"

namespace bw {

struct Hud {
    double score = 0, health = 5, lnos = 0, icenos = 0;
    Obj board, scoret, scorev, loli, colr1, lnot, iceind, colr2, icet, weapind, colr3, weapt;
    std::array<Obj, 5> hearti;
    Obj lifetext;  // the lives number, where the version has one
    double hxp = 375;

    void report(StateFields& out) const;
};

struct Shop {
    Obj shop;
    double exco = 0, conva = 0;
    Obj icindi, ictext1, ictext2;
    std::optional<double> sax, say;

    void report(StateFields& out) const;
};

// A counter's text shows it as a whole number ("5", "-1").
void showCount(Obj& text, double value);
void addScore(double points);  // score grows and scorev shows it
void setHudTexts();            // the four counter texts show their counters
// A new game's counters: score, lnos, icenos, attva 0, health 5, and the HUD texts show them.
void resetGameCounters();
void setHudVisible(bool visible);

constexpr double kHeartStep = 23;  // the row's spacing in play

void applyHeartRule();  // hides the hearts above health
void buildHeartRow();   // makes the missing hearts from x 375, 23 apart, and shows all five
void clearHeartRow();   // removes every heart
// Five new hearts from hxp 375, step apart, into the five handles whatever they held: the
// images they held stay where they are, shown or hidden, and are never reached again.
void layHeartRow(double step);
void setHeartRowVisible(bool visible);
// The lives number: health as a whole number in the HUD's font, at its place; shown anew by
// each game frame, where it exists.
void makeLivesNumber(Place at);
void showLivesNumber();
// The hearts of a game start, by the version's rule.
void layGameStartHearts(GameStartHearts rule);

void moveShop(double mava);  // moves the shop, then its entry, delivery and exit tests
void stepDeliveryIndicator(double mava);

}  // namespace bw
