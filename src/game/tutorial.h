#pragma once
// The tutorial's step machine: texts, blinking panel, next buttons, apples and end menu.
#include <array>

#include "platform/engine.h"

namespace bw {

struct TutorialSteps {
    double stepvary1z = 0, stepvary2z = 0, stepvary3z = 0;
    double onecq1z = 0, onecq2z = 0, onecq3z = 0;
    double impc = 0, impc1 = 0, limca = 0, ovalcz = 0, aimco = 0;
    Obj fistepz;
    std::array<Obj, 5> sestepz;  // sestep1z ... sestep5z
    Obj thstepz, fostep1z;
    std::array<Obj, 3> fostepz;  // fostep2z ... fostep4z
    Obj bbliz;
    Obj nextdz, nextd1z, nextd2z;
    Obj pgimz, ssaimz, stoag;
    Obj appl1z, appl2z;

    void report(StateFields& out) const;
};

}  // namespace bw

namespace bw {

void showTutorialWorld();              // heroz and every tutorial layer visible
void moveTutorialApples(double mavaz); // dropped apples ride the world, the thrown one flies
void removeLeftoverTutorialApples();   // first game frames
void parkTutorialHero();               // heroz held at y 600 in the game

}  // namespace bw

namespace bw {

// The first tutorial text, "tap on 'Tansy' ...", centred 90 right of heroz at the given y.
void makeFirstTutorialText(double y);

}  // namespace bw
