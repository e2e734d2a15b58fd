#pragma once
// The tutorial's step machine: texts, blinking panel, next buttons, apples and end menu.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/game_rules.h"
#include "game/heroine.h"
#include "game/sheets.h"
#include "game/world.h"
#include "platform/engine.h"

namespace bw {

// The step machine's record. Its debug and dump names carry the suffix ("z" for the tutorial
// copy, "" for a tutorial on the game's names); the fields keep the copy's names.
struct TutorialSteps {
    explicit TutorialSteps(std::string suffix) : suffix(std::move(suffix)) {}
    std::string suffix;  // "z" for the tutorial copy, "" for a tutorial on the game's names
    // The step flags: 0 or 1, back to 0 at every new pass.
    double stepvary1z = 0;       // 1 once the jump step's gesture is made: a jump
    double stepvary2z = 0;       // 1 once the speed step's gesture is made: a boost (after the jump, by the rules)
    double stepvary3z = 0;       // 1 once the throw step's gesture is made: a throw that counts
    double onecq1z = 0;          // times next button 1 was shown this pass; it is shown only while 0
    double onecq2z = 0;          // the same for next button 2
    double onecq3z = 0;          // the same for next button 3
    double impc = 0;             // 1 once next button 1 has opened the speed step
    double impc1 = 0;            // 1 once next button 2 has opened the collect-apples step
    double limca = 0;            // 1 once the throw step is open: from then on a throw counts and spends an apple
    double ovalcz = 0;           // 1 once play has ended the tutorial: its frames do no more step work
    double aimco = 0;            // 1 while a tutorial apple is in flight, until its remover takes it: one at a time
    double onelasco1z = 0;       // 1 after a replay until the next frame's step block counts it on to 2
    Obj fistepz;                 // the first text, "tap on 'Tansy' ...": the jump step
    std::array<Obj, 5> sestepz;  // the speed step's texts, sestep1z ... sestep5z
    Obj thstepz;                 // the collect-apples text
    Obj fostep1z;                // the assumption text: two apples held
    std::array<Obj, 3> fostepz;  // the throw step's texts, fostep2z ... fostep4z
    Obj bbliz;                   // the blinking panel beside the step's texts
    Obj nextdz;                  // next button 1, to the speed step
    Obj nextd1z;                 // next button 2, to the collect-apples step
    Obj nextd2z;                 // next button 3, to the end menu
    Obj pgimz;                   // the end menu's play button
    Obj ssaimz;                  // the end menu's see-steps-again button
    Obj stoag;                   // the end menu's story button
    Obj appl1z, appl2z;          // the two dropped apples to catch

    void report(StateFields& out) const;
};

// The records one tutorial runs on: its steps, its heroine's runner and its world copy.
struct TutorialRecords {
    TutorialSteps& t;
    Runner& rz;
    WorldCopy& wz;
};

void showTutorialWorld();  // heroz and every tutorial layer visible
void parkTutorialHero();   // heroz held at y 600 in the game

// The first tutorial text, "tap on 'Tansy' ...", centred 90 right of the heroine at the given y.
void makeFirstTutorialText(TutorialSteps& t, const Runner& rz, FirstTextMaking how, double y);

// Whether a part of tutorial entry or replay runs now; "after a game" reads tvl.
bool dueNow(WhenToRun when);
void setJumpStepAtEntry(TutorialSteps& t, JumpStepAtEntry jumpStep);
// The step block's first duty: after a replay (onelasco1z 1), once, the first text is made again
// as the scene's frame makes it (if at all), and onelasco1z goes on to 2.
void remakeFirstTextOnce(TutorialSteps& t, const Runner& rz, std::optional<FirstTextMaking> frameMakesText);

// ---- the step machine, over a step record and the tutorial heroine ----

// When each next button is due; each is shown once per pass.
bool nextButton1Due(const TutorialSteps& t);
bool nextButton2Due(const TutorialSteps& t, NextButtons rule);
bool nextButton3Due(const TutorialSteps& t, NextButtons rule);
// Makes a blinking next button into its handle and counts it as shown; touched, it goes.
void showNextButton(Obj& button, double& shown, const std::string& name, const SheetPtr& sheet, double x, double y,
                    TouchListener onTouch);

// Each step first removes what it replaces and sets its flags; what it makes stands by the
// heroine, so without her (after play) it makes nothing and starts no later step.
void openSpeedStep(TutorialSteps& t, const Runner& rz);  // speed texts, panel on the right
// Speed step gone, the apple text; drop runs 2500 ms later.
void openCollectApplesStep(TutorialSteps& t, const Runner& rz, Timers::Callback drop);
// The apple text goes and two apples fall, their bodies in the given layer. False without her.
bool dropApplePair(TutorialSteps& t, const Runner& rz, layer::Membership bodies = {});
void removeApplePair(TutorialSteps& t);
// Two apples held, the assumption text; the throw step 2500 ms later.
void openAssumeApplesStep(TutorialSteps& t, Runner& rz, Timers::Callback throwStep);
// Throw texts, panel on the left; with one apple in flight at a time, throws count from here on.
void openThrowStep(TutorialSteps& t, Runner& rz, const TutorialRules& rules);
// Play and see steps again at the rules' places, then the story button as given.
void openTutorialMenu(TutorialSteps& t, const TutorialRules& rules, StoryButton story, TouchListener onPlay,
                      TouchListener onStepsAgain, TouchListener onStoryAgain);
void removeTutorialMenu(TutorialSteps& t);

void clearStepFlags(TutorialSteps& t);  // the six step flags stepvary1z-3z, onecq1z-3z back to 0
// A new pass from the jump step: the step flags and the apples held back to 0, and the first text
// asked for again (onelasco1z 1).
void resetTutorialSteps(TutorialSteps& t, Runner& rz, bool keepApples = false);
// Everything of the tutorial back to its load values, for the way back to the title.
void resetTutorialRun(TutorialSteps& t, Runner& rz);

// Gestures of the tutorial heroine.
void tutorialJump(TutorialSteps& t, Runner& rz, double rise, Timers::Callback resumeRun);
// A left swipe with no apple in flight: throws one when she holds one (spending it only in the
// throw step), and in any case spends the touch's throw. remover runs 1500 ms later.
void tutorialThrow(TutorialSteps& t, Runner& rz, Timers::Callback remover, layer::Membership body = {});
// A throw where two may fly: slot 1 while it is empty, else slot 2, whose apple is left behind;
// each throw spends an apple and completes the throw step.
void tutorialThrowIntoFreeSlot(TutorialSteps& t, Runner& rz, layer::Membership body = {});
// A boost; it completes the speed step always, or once the jump is made.
void tutorialBoost(TutorialSteps& t, Runner& rz, Timers::Callback endBoost, bool needsJump);
// An apple that touches her is caught: one more held. True when other was a tutorial apple.
bool catchTutorialApple(TutorialSteps& t, Runner& rz, const Obj& other);

// One tutorial as a scene runs it: the records it runs on, its rules, the layer of its bodies and
// what its end menu's buttons run. The game scene and every stand-alone tutorial scene own one.
// Its handlers are bound to it once, in the order the owner registers them.
class TutorialRunner {
public:
    // What the end menu's buttons run: the owning scene's handlers.
    struct Menu {
        TouchListener play, stepsAgain, storyAgain;
        std::function<bool()> storyLeadsNowhere = {};  // where set and true, no story button is made
    };
    // onGameNames: the game's runner and world with a step record of its own; otherwise the z records.
    TutorialRunner(const TutorialRules& rules, layer::Membership bodies, Menu menu, bool onGameNames = false);
    TutorialRunner(const TutorialRunner&) = delete;  // its handlers hold it
    TutorialRunner& operator=(const TutorialRunner&) = delete;

    TutorialRecords records() const;
    // Whether the screen state lets the tutorial act: always in a scene without a screen state.
    bool inState() const;

    // ---- load ----
    // The heroine at (155, 156), running, with the heroines' body in the runner's layer and her
    // contact handler; with reuseHeld a heroine the runner holds is taken instead of a new one.
    void makeHeroine(bool reuseHeld = false);
    void registerListeners();  // the tap on her, then the screen-wide swipe
    void startPanelBlink();    // blinkPanel every 200 ms, for ever

    // ---- frame ----
    // The step work while the tutorial is not over (ovalcz 0): the first text after a replay, next
    // buttons 3, 2, 1, the world, its apples and the thrown apple moved, the floor test, upright.
    void runSteps();

    // ---- handlers ----
    void onHeroTap();  // the jump, in the tutorial state while she may jump
    void resumeRunAnim();
    void onSwipe(const TouchEvent& e);  // throw and boost by the rules, in the tutorial state while she exists
    void endSpeedBoost();
    void removeThrow();                             // the flying apple gone, and the next may fly
    void onHeroCollision(const CollisionEvent& e);  // a tutorial apple is caught; a platform lifts her by the rules
    // The drop, then the apples' expiry where the rules have it and the assumption step 7800 ms later.
    void dropApples();
    void removeApples();
    void showSpeedStep();
    void showCollectApplesStep();
    void showAssumeApplesStep();
    void showThrowStep();
    void showMenu();
    // The panel hidden 100 ms of every 200 in the tutorial state.
    void blinkPanel();
    void showBlinkPanel();

    // ---- passes and the end ----
    void clearPass();    // the end menu's way to a new pass: menu removed, the steps reset by the rules
    void replaySteps();  // see steps again: a new pass, and the first text where the replay makes it
    // startGame's end of the tutorial: the dropped apples go where the rules say, and its thrown
    // apples, heroine and world are hidden or removed by the rules' atPlay.
    void endAtPlay();
    void closeForGame();  // play from the tutorial: its end menu gone, the tutorial over (ovalcz 1), then endAtPlay
    // The tutorial has been played out and removed for good: it can never run again.
    bool removed() const;

private:
    // What the next buttons run, bound once: a frame makes no new listeners.
    struct NextButtonHandlers {
        TouchListener speedStep, collectApplesStep, menu;
    };

    const TutorialRules& rules_;
    layer::Membership bodies_;
    Menu menu_;
    bool onGameNames_;
    NextButtonHandlers nextButtons_;
};

}  // namespace bw
