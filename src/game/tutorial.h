#pragma once
// The tutorial's step machine: texts, blinking panel, next buttons, apples and end menu.
#include <array>
#include <string>

#include "game/game_rules.h"
#include "game/heroine.h"
#include "game/sheets.h"
#include "game/world.h"
#include "platform/engine.h"

namespace bw {

struct TutorialSteps {
    double stepvary1z = 0, stepvary2z = 0, stepvary3z = 0;
    double onecq1z = 0, onecq2z = 0, onecq3z = 0;
    double impc = 0, impc1 = 0, limca = 0, ovalcz = 0, aimco = 0;
    double onelasco1z = 0;  // 1 after a replay until the next frame's step block counts it on to 2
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

void showTutorialWorld();              // heroz and every tutorial layer visible
void moveTutorialApples(double mavaz); // dropped apples ride the world, the thrown one flies
void removeLeftoverTutorialApples();   // first game frames
void parkTutorialHero();               // heroz held at y 600 in the game

// The first tutorial text, "tap on 'Tansy' ...", centred 90 right of heroz at the given y.
void makeFirstTutorialText(double y);
void makeFirstTutorialText(FirstTextMaking how, double y);

// Whether a part of tutorial entry or replay runs now; "after a game" reads tvl.
bool dueNow(WhenToRun when);
void setJumpStepAtEntry(TutorialSteps& t, JumpStepAtEntry jumpStep);
// The step block's first duty: after a replay (onelasco1z 1), once, the first text is made again
// where it is missing if the scene's frame does that, and onelasco1z goes on to 2.
void remakeFirstTextOnce(TutorialSteps& t, bool frameMakesText);

// ---- the step machine, over a step record and the tutorial heroine ----

// When each next button is due; each is shown once per pass.
bool nextButton1Due(const TutorialSteps& t);
bool nextButton2Due(const TutorialSteps& t);
bool nextButton3Due(const TutorialSteps& t);
// Makes a blinking next button into its handle and counts it as shown.
void showNextButton(Obj& button, double& shown, const std::string& name, const SheetPtr& sheet, double x, double y,
                    TouchListener onTouch);

void openSpeedStep(TutorialSteps& t, const Runner& rz);          // speed texts, panel on the right
void openCollectApplesStep(TutorialSteps& t, const Runner& rz);  // speed step gone, the apple text
void dropApplePair(TutorialSteps& t, const Runner& rz);          // apple text gone, two apples fall
void removeApplePair(TutorialSteps& t);
void openAssumeApplesStep(TutorialSteps& t, Runner& rz);         // two apples held, the assumption text
void openThrowStep(TutorialSteps& t, Runner& rz);                // throw texts, panel on the left
void openTutorialMenu(TutorialSteps& t, const Sheets& sheets, TouchListener onPlay, TouchListener onStepsAgain,
                      TouchListener onStoryAgain);
void removeTutorialMenu(TutorialSteps& t);

// A new pass from the jump step: the step flags and the apples held back to 0, and the first text
// asked for again (onelasco1z 1).
void resetTutorialSteps(TutorialSteps& t, Runner& rz);
// Everything of the tutorial back to its load values, for the way back to the title.
void resetTutorialRun(TutorialSteps& t, Runner& rz);

// Gestures of the tutorial heroine.
void tutorialJump(TutorialSteps& t, Runner& rz, double rise, Timers::Callback resumeRun);
// A left swipe with no apple in flight: throws one when she holds one (spending it only in the
// throw step), and in any case spends the touch's throw. remover runs 1500 ms later.
void tutorialThrow(TutorialSteps& t, Runner& rz, Timers::Callback remover);
void tutorialBoost(TutorialSteps& t, Runner& rz, Timers::Callback endBoost);
// An apple that touches her is caught: one more held. True when other was a tutorial apple.
bool catchTutorialApple(TutorialSteps& t, Runner& rz, const Obj& other);

}  // namespace bw
