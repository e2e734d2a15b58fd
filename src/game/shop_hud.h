#pragma once
// The counters, the HUD that shows them, the heart row and the ice-cream shop.
#include <array>
#include <optional>

#include "game/game_rules.h"
#include "platform/engine.h"

namespace bw {

struct Hud {
    double score = 0;           // points
    double health = 5;          // hearts left; below 1 the game is over
    double lnos = 0;            // lollipops taken this game
    double icenos = 0;          // ice creams carried, paid 7 points each at the shop
    Obj board;                  // the HUD's board
    Obj scoret, scorev;         // the score's label and number
    Obj loli, colr1, lnot;      // the lollipop's icon, colon and count
    Obj iceind, colr2, icet;    // the ice cream's icon, colon and count
    Obj weapind, colr3, weapt;  // the apples' icon, colon and count (attva)
    std::array<Obj, 5> hearti;  // the heart row, hearti[1] ... hearti[5]
    Obj lifetext;               // the lives number, where the version has one
    double hxp = 375;           // x of the next heart laid

    void report(StateFields& out) const;
};

struct Shop {
    Obj shop;                   // the ice-cream shop passing by
    double exco = 0;            // 1 while she stands in the shop: damage passes her by
    double conva = 0;           // 1 once this visit has delivered, until she leaves
    Obj icindi;                 // the delivery's ice-cream picture above her
    Obj ictext1, ictext2;       // its "x" and the number delivered
    std::optional<double> sax;  // the delivery's x scale: from 1, less 0.01 a frame
    std::optional<double> say;  // its y scale, the same way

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
