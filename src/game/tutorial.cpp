/*
 * Drives the tutorial as a chain: a gesture sets a stepvary flag, the next runSteps sees it and
 * shows a next button, and touching that button opens the following step. From the collect-apples
 * step on, one-shot timers carry the chain by themselves: the drop after 2500 ms, the assumption
 * text 7800 ms later and the throw step 2500 ms after that. The free functions work on the step
 * record and runner they are given, while TutorialRunner takes both from the globals at each call
 * and supplies the handlers and callbacks. makeHeroine has to run before registerListeners, which
 * puts the tap on her. Setting ovalcz to 1 ends the frame work, and how much of the tutorial
 * outlives play depends on the atPlay rule.
 */
#include "game/tutorial.h"

#include "game/globals.h"
#include "game/names.h"

namespace bw {
namespace {

constexpr Color kStepColor{0.7, 0.1, 0};

// A step text stands dx right of the tutorial heroine, at a fixed height.
struct StepText {
    const char* text;
    // dx is added to the heroine's x when the text is made, so the text does not follow her
    // afterwards; y is a plain stage height.
    double dx, y;
};
constexpr StepText kFirstText{"tap on 'Tansy' to make her jump", 90, 0};
constexpr int kFirstTextSize = 33;
constexpr double kReplayedFirstTextY = 30;  // where the frame after a replay makes it
constexpr StepText kSpeedTexts[5] = {
    {"anywhere on the", -70, 20},    {"blinking part of", -80, 45}, {"the screen,swipe", -80, 70},
    {"from left to right", -80, 95}, {"to move faster", -80, 120},
};
constexpr int kSpeedTextSize = 24;
constexpr StepText kApplesText{"collect the apples from the sky", 90, 90};
constexpr int kApplesTextSize = 31;
constexpr StepText kAssumeText{"assuming you have collected two apples,", 90, 40};
constexpr int kAssumeTextSize = 26;
constexpr StepText kThrowTexts[3] = {
    {"anywhere on the blinking part", 170, 20},
    {"of the screen,swipe from right", 170, 40},
    {"to left to throw an apple", 170, 60},
};
constexpr int kThrowTextSize = 25;

// The panel marks where the gesture begins: the right side for a boost, the left for a throw.
constexpr double kPanelRightX = 480, kPanelLeftX = -170, kPanelY = 65;

constexpr double kApplesHeld = 2;  // what the assumption step gives her
// Distances from the heroine at the moment of the drop: with her at x 155 the apples start at 305
// and 405.
constexpr double kFirstAppleDx = 150, kSecondAppleDx = 250;
constexpr double kThrowBelowHero = 31;
constexpr double kSecondThrowBelowHero = 29;
constexpr double kPlatformLiftY = 200;

// y is passed apart from the table entry so that one text can stand at different heights: the
// first text has 0 in its entry but is made at 30 after a replay.
Obj stepText(const std::string& name, const StepText& t, double y, int size, const Runner& rz) {
    return stage().newText(name, t.text, rz.hero.x() + t.dx, y, size, kStepColor);
}
Obj stepText(const std::string& name, const StepText& t, int size, const Runner& rz) {
    return stepText(name, t, t.y, size, rz);
}

// The handles may never have been filled, because openSpeedStep makes the texts and the panel only
// when there is a heroine.
void removeSpeedStep(TutorialSteps& t) {
    for (Obj& text : t.sestepz) text.remove();
    t.bbliz.remove();
}

}  // namespace

void TutorialSteps::report(StateFields& out) const {
    // The bw:: is needed: inside this member the plain name report finds the member itself and
    // hides the namespace's function.
    bw::report(out,
               {{"stepvary1", stepvary1z},
                {"stepvary2", stepvary2z},
                {"stepvary3", stepvary3z},
                {"onecq1", onecq1z},
                {"onecq2", onecq2z},
                {"onecq3", onecq3z},
                {"ovalc", ovalcz},
                {"onelasco1", onelasco1z}},
               suffix);
    // These have no z in any scene: only the copy's record prints them, so no name comes twice.
    if (suffix != "z") return;
    bw::report(out, {{"impc", impc}, {"impc1", impc1}, {"limca", limca}, {"aimco", aimco}});
}

// ---- records and state ----

// ---- frame duties ----

void showTutorialWorld() {
    // Takes the z records directly, whichever records a TutorialRunner was set to use.
    Globals& s = g();
    s.runnerz.hero.setVisible(true);
    setWorldVisible(s.worldz, true);
}

void parkTutorialHero() { parkHero(g().runnerz, kBelowFieldY); }

// ---- the step machine ----

void makeFirstTutorialText(TutorialSteps& t, const Runner& rz, FirstTextMaking how, double y) {
    // With whenMissing a text already held stays as it is, and the y given here has no effect on
    // it.
    if (how == FirstTextMaking::whenMissing && t.fistepz) return;
    t.fistepz = stepText("fistep" + t.suffix, kFirstText, y, kFirstTextSize, rz);
}

bool dueNow(WhenToRun when) {
    // A value other than these two gives false, so that part of the entry or replay is skipped.
    return when == WhenToRun::always || (when == WhenToRun::afterAGame && g().screens.tvl > 0);
}

void setJumpStepAtEntry(TutorialSteps& t, JumpStepAtEntry jumpStep) {
    if (jumpStep == JumpStepAtEntry::untouched) return;
    // With done, stepvary1z 1 and onecq1z 0 together make nextButton1Due true, so the next step
    // frame shows button 1 without a jump. Otherwise the button waits for tutorialJump.
    t.stepvary1z = jumpStep == JumpStepAtEntry::done ? 1 : 0;
    t.onecq1z = 0;
}

void remakeFirstTextOnce(TutorialSteps& t, const Runner& rz, std::optional<FirstTextMaking> frameMakesText) {
    if (t.onelasco1z != 1) return;
    if (frameMakesText) makeFirstTutorialText(t, rz, *frameMakesText, kReplayedFirstTextY);
    // Moves on even when the frame makes no text, so each replay is handled once; at 0, the load
    // value, and at 2 the function returns at the top.
    t.onelasco1z = 2;
}

// The gesture flag stays 1 for the rest of the pass, so the onecq1z test is what keeps a new
// button from being made every frame.
bool nextButton1Due(const TutorialSteps& t) { return t.stepvary1z == 1 && t.onecq1z == 0; }

bool nextButton2Due(const TutorialSteps& t, NextButtons rule) {
    if (t.stepvary2z != 1 || t.onecq2z != 0) return false;
    switch (rule) {
        // A boost can set stepvary2z while the jump step is still showing. Testing impc holds
        // button 2 back until button 1 has opened the speed step; an early boost then counts at
        // once, in the next step frame.
        case NextButtons::afterOpenedSteps: return t.stepvary1z == 1 && t.impc == 1;
        case NextButtons::afterEarlierGestures: return t.stepvary1z == 1;
        case NextButtons::eachOwnGesture: return true;
    }
    // Reached only by a value that has no case above.
    return false;
}

bool nextButton3Due(const TutorialSteps& t, NextButtons rule) {
    if (t.stepvary3z != 1 || t.onecq3z != 0) return false;
    switch (rule) {
        case NextButtons::afterOpenedSteps:
            // Both earlier gestures and both opened steps are required, so a throw that already
            // counts cannot bring up the end menu's button ahead of its turn.
            return t.stepvary1z == 1 && t.stepvary2z == 1 && t.impc == 1 && t.impc1 == 1;
        case NextButtons::afterEarlierGestures: return t.stepvary1z == 1 && t.stepvary2z == 1;
        case NextButtons::eachOwnGesture: return true;
    }
    return false;
}

void showNextButton(Obj& button, double& shown, const std::string& name, const SheetPtr& sheet, double x, double y,
                    TouchListener onTouch) {
    // Made without a listener first, since the listener has to capture the finished handle.
    button = makeBlinkingButton(name, sheet, g().sheets.buttonBlink, x, y, nullptr);
    // The step removes what the handle holds; a button the handle no longer holds (a later pass
    // made another) goes too, so that no button opens its step more than once.
    button.setTouchListener([self = button, onTouch = std::move(onTouch)](const TouchEvent& e) mutable {
        onTouch(e);
        self.remove();
    });
    // Counted in the same frame as the button is made, so the due test is already false in the
    // next one.
    shown += 1;
}

void openSpeedStep(TutorialSteps& t, const Runner& rz) {
    // Set before the heroine is tested, so the step counts as opened even when no texts are made.
    t.impc = 1;
    t.nextdz.remove();
    if (rz.hero) {
        // k counts from 0 and the names from 1. With her at x 155, the first text stands at x 85,
        // y 20.
        for (std::size_t k = 0; k < t.sestepz.size(); ++k)
            t.sestepz[k] =
                stepText(numberedName("sestep", static_cast<int>(k) + 1, t.suffix), kSpeedTexts[k], kSpeedTextSize, rz);
        t.bbliz = stage().newImage("bbli" + t.suffix, "bbli.png", kPanelRightX, kPanelY);
    }
    t.fistepz.remove();
}

void openCollectApplesStep(TutorialSteps& t, const Runner& rz, Timers::Callback drop) {
    t.nextd1z.remove();
    t.impc1 = 1;
    removeSpeedStep(t);
    // Returning before the timer is set ends the chain here: without her there is no drop, and so
    // no assumption or throw step.
    if (!rz.hero) return;
    t.thstepz = stepText("thstep" + t.suffix, kApplesText, kApplesTextSize, rz);
    timers().after(2500, 1, std::move(drop));
}

bool dropApplePair(TutorialSteps& t, const Runner& rz, layer::Membership bodies) {
    t.thstepz.remove();
    if (!rz.hero) return false;
    // Read once so that both apples are placed from the same point, 100 apart.
    const double x = rz.hero.x();
    // The apples fall straight and go where the tutorial carries them: a sideways knock, from a
    // thrown apple, would last for good on the frictionless floors.
    const BodyOptions body =
        layer::in(layer::apple(bodies),
                  {.type = BodyType::dynamicBody, .friction = 0, .bounce = 0.2, .keepsNoSidewaysSpeed = true});
    t.appl1z = stage().newImage("appl1" + t.suffix, "chocapple.png", x + kFirstAppleDx, 0);
    t.appl1z.addBody(body);
    t.appl2z = stage().newImage("appl2" + t.suffix, "chocapple.png", x + kSecondAppleDx, 0);
    t.appl2z.addBody(body);
    // True tells dropApples that there are apples, and only then does it set the timers that
    // follow.
    return true;
}

void removeApplePair(TutorialSteps& t) {
    t.appl1z.remove();
    t.appl2z.remove();
}

void openAssumeApplesStep(TutorialSteps& t, Runner& rz, Timers::Callback throwStep) {
    // Assigned, not added: whether she caught none, one or both apples, she goes on with two, as
    // the text says.
    rz.attva = kApplesHeld;
    if (!rz.hero) return;
    t.fostep1z = stepText("fostep1" + t.suffix, kAssumeText, kAssumeTextSize, rz);
    timers().after(2500, 1, std::move(throwStep));
}

void openThrowStep(TutorialSteps& t, Runner& rz, const TutorialRules& rules) {
    t.fostep1z.remove();
    if (rz.hero) {
        // Names start at 2 because fostep1 is the assumption text: k 0 gives fostep2 and k 2 gives
        // fostep4.
        for (std::size_t k = 0; k < t.fostepz.size(); ++k)
            t.fostepz[k] =
                stepText(numberedName("fostep", static_cast<int>(k) + 2, t.suffix), kThrowTexts[k], kThrowTextSize, rz);
        t.bbliz = stage().newImage("bbli" + t.suffix, "bbli.png", kPanelLeftX, kPanelY);
    }
    // limca is read only by tutorialThrow. tutorialThrowIntoFreeSlot counts and spends every
    // throw, so that rule needs no switch here.
    if (rules.throws != TutorialThrows::oneInFlight) return;
    t.limca = 1;
    // Set to two again because the count may have changed since the assumption step: an apple
    // caught in those 2500 ms would have made it three.
    rz.attva = kApplesHeld;
}

void openTutorialMenu(TutorialSteps& t, const TutorialRules& rules, StoryButton story, TouchListener onPlay,
                      TouchListener onStepsAgain, TouchListener onStoryAgain) {
    const Sheets& sheets = g().sheets;
    t.nextd2z.remove();
    for (Obj& text : t.fostepz) text.remove();
    t.bbliz.remove();
    const Place play = rules.playButtonAt, again = rules.stepsAgainButtonAt;
    t.pgimz =
        makeBlinkingButton("pgim" + t.suffix, sheets.sheet16, sheets.buttonBlink, play.x, play.y, std::move(onPlay));
    t.ssaimz = makeBlinkingButton("ssaim" + t.suffix, sheets.sheet17, sheets.buttonBlink, again.x, again.y,
                                  std::move(onStepsAgain));
    if (story == StoryButton::none) return;
    // This name has no suffix, and the place is fixed here, while the other two buttons take
    // theirs from the rules.
    t.stoag = makeBlinkingButton("stoag", sheets.sheet18, sheets.buttonBlink, 300, 260, std::move(onStoryAgain));
    if (story == StoryButton::still) t.stoag.setSequence("blink");  // selected, not played: frame 1
}

void removeTutorialMenu(TutorialSteps& t) {
    t.stoag.remove();
    t.ssaimz.remove();
    t.pgimz.remove();
}

void clearStepFlags(TutorialSteps& t) {
    t.stepvary1z = t.stepvary2z = t.stepvary3z = 0;
    t.onecq1z = t.onecq2z = t.onecq3z = 0;
}

void resetTutorialSteps(TutorialSteps& t, Runner& rz, bool keepApples) {
    // The next runSteps sees this 1 and lets remakeFirstTextOnce act. ovalcz and aimco are left
    // alone here: a tutorial ended by play stays ended, and an apple in flight keeps its mark
    // until its remover runs.
    t.onelasco1z = 1;
    if (!keepApples) rz.attva = 0;
    clearStepFlags(t);
    t.impc = 0;
    t.limca = 0;
    t.impc1 = 0;
}

void resetTutorialRun(TutorialSteps& t, Runner& rz) {
    resetTutorialSteps(t, rz);
    t.ovalcz = 0;
    // Has to follow resetTutorialSteps, which sets it to 1; left at 1, the next step frame would
    // treat this reset as a replay.
    t.onelasco1z = 0;
    t.aimco = 0;
    rz.realcon = 0;
    rz.confuv = 0;
    rz.jcon1 = 0;
    // mava is the distance runSteps moves the world and apples each frame, so scrolling starts
    // again at 1.
    rz.mava = 1;
}

// ---- gestures ----

void tutorialJump(TutorialSteps& t, Runner& rz, double rise, Timers::Callback resumeRun) {
    jump(rz, rise, std::move(resumeRun));
    t.stepvary1z = 1;
}

void tutorialThrow(TutorialSteps& t, Runner& rz, Timers::Callback remover, layer::Membership body) {
    if (rz.attva >= 1) {
        launchApple(rz, 0, kThrowBelowHero, body);
        t.aimco = 1;
        timers().after(1500, 1, std::move(remover));
        // Before the throw step opens, the apple flies but the count stays. After it, two held go
        // to one and then to none; a third swipe launches nothing and only adds to realcon.
        if (t.limca == 1) {
            t.stepvary3z = 1;
            rz.attva -= 1;
        }
    }
    rz.realcon += 1;
}

void tutorialThrowIntoFreeSlot(TutorialSteps& t, Runner& rz, layer::Membership body) {
    // The caller must have checked that she holds an apple, because attva is lowered below without
    // a test. Index 0 is used while empty, otherwise index 1, even if that one is filled.
    const int slot = rz.herattack[0] ? 1 : 0;
    launchApple(rz, slot, slot == 0 ? kThrowBelowHero : kSecondThrowBelowHero, body);
    rz.attva -= 1;
    t.stepvary3z = 1;
    rz.realcon = 1;
}

void tutorialBoost(TutorialSteps& t, Runner& rz, Timers::Callback endBoost, bool needsJump) {
    startSpeedBoost(rz, std::move(endBoost));
    // With needsJump, a boost before the jump still speeds her up but leaves the step open, so she
    // has to boost again after jumping.
    if (!needsJump || t.stepvary1z == 1) t.stepvary2z = 1;
}

bool catchTutorialApple(TutorialSteps& t, Runner& rz, const Obj& other) {
    for (Obj* apple : {&t.appl1z, &t.appl2z}) {
        // If neither apple matches, the result is false and onHeroCollision goes on to its
        // platform test.
        if (other != *apple) continue;
        rz.attva += 1;
        apple->remove();
        return true;
    }
    return false;
}

// ---- the tutorial runner ----

TutorialRunner::TutorialRunner(const TutorialRules& rules, layer::Membership bodies, Menu menu, bool onGameNames)
    : rules_(rules),
      bodies_(bodies),
      menu_(std::move(menu)),
      onGameNames_(onGameNames),
      nextButtons_{[this](const TouchEvent&) { showSpeedStep(); },
                   [this](const TouchEvent&) { showCollectApplesStep(); }, [this](const TouchEvent&) { showMenu(); }} {}

TutorialRecords TutorialRunner::records() const {
    // The references point into the globals, so what a handler changes through them lasts after
    // the call.
    Globals& s = g();
    if (onGameNames_) return {s.steps, s.runner, s.world};
    return {s.stepsz, s.runnerz, s.worldz};
}

// The missing state is tested first, so the optional is read only when it holds a value.
bool TutorialRunner::inState() const { return !rules_.tutorialState || g().screens.wincon == *rules_.tutorialState; }

void TutorialRunner::makeHeroine(bool reuseHeld) {
    const Sheets& sheets = g().sheets;
    Runner& rz = records().rz;
    Obj& hero = rz.hero;
    if (!reuseHeld || !hero)
        hero = stage().newSprite("hero" + rz.suffix, sheets.sheet1, sheets.heroine, kHeroColumn, kHeroStartY);
    // Matters for a reused heroine, who may stand somewhere else; a new one is already made in
    // this column.
    hero.setX(kHeroColumn);
    hero.addBody(layer::in(bodies_, kHeroineBody));  // a heroine held keeps the body she has
    putHeroBack(rz, kHeroStartY);
    hero.setCollisionListener([this](const CollisionEvent& e) { onHeroCollision(e); });
    hero.setSequence("right");
    hero.play();
}

void TutorialRunner::registerListeners() {
    // Needs the heroine from makeHeroine, as this listener belongs to her and the swipe listener
    // to the whole screen.
    records().rz.hero.setTouchListener([this](const TouchEvent&) { onHeroTap(); });
    input().addScreenTouchListener([this](const TouchEvent& e) { onSwipe(e); });
}

void TutorialRunner::startPanelBlink() {
    // The repeat runs whether or not a panel exists; blinkPanel returns early while none is held.
    timers().after(200, 0, [this] { blinkPanel(); });
}

void TutorialRunner::runSteps() {
    const TutorialRecords p = records();
    TutorialSteps& t = p.t;
    // Once play has ended the tutorial, the scrolling, the apples and the floor test stop too, not
    // just the buttons.
    if (t.ovalcz != 0) return;
    const Sheets& sheets = g().sheets;
    remakeFirstTextOnce(t, p.rz, rules_.frameMakesFirstText);
    const Place next3 = rules_.nextButton3At;
    if (nextButton3Due(t, rules_.nextButtons))
        showNextButton(t.nextd2z, t.onecq3z, "nextd2" + t.suffix, sheets.sheet13, next3.x, next3.y, nextButtons_.menu);
    if (nextButton2Due(t, rules_.nextButtons))
        showNextButton(t.nextd1z, t.onecq2z, "nextd1" + t.suffix, sheets.sheet14, 50, 200,
                       nextButtons_.collectApplesStep);
    if (nextButton1Due(t))
        showNextButton(t.nextdz, t.onecq1z, "nextd" + t.suffix, sheets.sheet13, 200, 90, nextButtons_.speedStep);
    // World and dropped apples shift by the same amount, so the apples seem to lie on the moving
    // ground. At mava 1, an apple dropped 150 to her right takes 150 frames to reach her x.
    const double mava = p.rz.mava;
    scrollWorld(p.wz, mava);
    t.appl1z.moveBy(-mava, 0);
    t.appl2z.moveBy(-mava, 0);
    flyThrownApples(p.rz);
    heroFloorTest(p.rz);
    turnUpright(p.rz);
}

void TutorialRunner::onHeroTap() {
    const TutorialRecords p = records();
    if (inState() && p.rz.jcon1 == 1) tutorialJump(p.t, p.rz, rules_.jumpRise, [this] { resumeRunAnim(); });
}

void TutorialRunner::resumeRunAnim() {
    Runner& rz = records().rz;
    // This runs later as the jump's callback, and by then play may have removed her.
    if (rz.hero) runAgain(rz);
}

void TutorialRunner::onSwipe(const TouchEvent& e) {
    const TutorialRecords p = records();
    TutorialSteps& t = p.t;
    Runner& rz = p.rz;
    // trackSwipe comes last, so a touch outside the tutorial state or without a heroine is not
    // tracked at all.
    if (!inState() || !rz.hero || !trackSwipe(rz, e)) return;
    if (leftSwipeDue(rz)) {
        // Here the apple count is tested inside tutorialThrow, because a swipe with none held must
        // still raise realcon. The free-slot rule tests it before the call, so an empty-handed
        // swipe changes nothing.
        if (rules_.throws == TutorialThrows::oneInFlight) {
            if (t.aimco == 0)
                tutorialThrow(
                    t, rz, [this] { removeThrow(); }, bodies_);
        } else if (rz.attva >= 1) {
            tutorialThrowIntoFreeSlot(t, rz, bodies_);
        }
    }
    if (rightSwipeDue(rz))
        tutorialBoost(
            t, rz, [this] { endSpeedBoost(); }, rules_.boostNeedsJump);
}

void TutorialRunner::endSpeedBoost() { stopSpeedBoost(records().rz); }

void TutorialRunner::removeThrow() {
    const TutorialRecords p = records();
    if (!p.rz.herattack[0]) return;
    p.rz.herattack[0].remove();
    p.t.aimco = 0;
}

void TutorialRunner::onHeroCollision(const CollisionEvent& e) {
    const TutorialRecords p = records();
    // The apple test goes first, and a catch ends the handling, so only other contacts can lift
    // her.
    if (catchTutorialApple(p.t, p.rz, e.other)) return;
    if (rules_.platformLifts && isPlatform(e.other)) p.rz.hero.setY(kPlatformLiftY);
}

void TutorialRunner::dropApples() {
    const TutorialRecords p = records();
    // Apples of an earlier pass would otherwise stay behind with no handle.
    if (rules_.dropRemovesOldApples && p.rz.hero) removeApplePair(p.t);
    // No apples means no heroine, so neither the expiry nor the assumption step is scheduled.
    if (!dropApplePair(p.t, p.rz, bodies_)) return;
    // Expiry at 5000 ms clears uncaught apples 2800 ms before the assumption text appears.
    if (rules_.applesExpire) timers().after(5000, 1, [this] { removeApples(); });
    timers().after(7800, 1, [this] { showAssumeApplesStep(); });
}

void TutorialRunner::removeApples() { removeApplePair(records().t); }

void TutorialRunner::showSpeedStep() {
    const TutorialRecords p = records();
    openSpeedStep(p.t, p.rz);
}

void TutorialRunner::showCollectApplesStep() {
    const TutorialRecords p = records();
    openCollectApplesStep(p.t, p.rz, [this] { dropApples(); });
}

void TutorialRunner::showAssumeApplesStep() {
    const TutorialRecords p = records();
    openAssumeApplesStep(p.t, p.rz, [this] { showThrowStep(); });
}

void TutorialRunner::showThrowStep() {
    const TutorialRecords p = records();
    openThrowStep(p.t, p.rz, rules_);
}

void TutorialRunner::showMenu() {
    // The function is optional, and calling an empty std::function throws, so it is tested before
    // the call.
    const bool noStory = menu_.storyLeadsNowhere && menu_.storyLeadsNowhere();
    openTutorialMenu(records().t, rules_, noStory ? StoryButton::none : rules_.storyButton, menu_.play,
                     menu_.stepsAgain, menu_.storyAgain);
}

// Runs five times a second all game long: a callback holding only `this` is made without the heap.
void TutorialRunner::blinkPanel() {
    TutorialSteps& t = records().t;
    if (!inState() || !t.bbliz) return;
    t.bbliz.setVisible(false);
    timers().after(100, 1, [this] { showBlinkPanel(); });
}

void TutorialRunner::showBlinkPanel() {
    // The state is checked again because the screen may have changed in the 100 ms since the panel
    // was hidden.
    if (inState()) records().t.bbliz.setVisible(true);
}

void TutorialRunner::clearPass() {
    const TutorialRecords p = records();
    removeTutorialMenu(p.t);
    resetTutorialSteps(p.t, p.rz, rules_.stepsAgainKeepsApples);
}

void TutorialRunner::replaySteps() {
    clearPass();
    const TutorialRecords p = records();
    const TutorialEntry& entry = rules_.entry;
    // This text appears at once, at the entry's height. If the frame's rule is whenMissing, its
    // remake then finds the handle filled and leaves this text in place.
    if (dueNow(entry.replayMakesText)) makeFirstTutorialText(p.t, p.rz, entry.text, entry.textY);
}

void TutorialRunner::endAtPlay() {
    const TutorialRecords p = records();
    Runner& rz = p.rz;
    if (rules_.applesGoAtPlay) removeApplePair(p.t);
    switch (rules_.atPlay) {
        case TutorialAtPlay::hide:
            for (Obj& apple : rz.herattack) apple.remove();
            rz.hero.setVisible(false);
            setWorldVisible(p.wz, false);
            return;
        case TutorialAtPlay::hideButClouds:
            // Only hidden here, so the handles stay filled, unlike in the hide case, which removes
            // the thrown apples.
            for (Obj& apple : rz.herattack) apple.setVisible(false);
            rz.hero.setVisible(false);
            setWorldButCloudsVisible(p.wz, false);
            return;
        case TutorialAtPlay::remove:
        case TutorialAtPlay::removeButClouds:
            for (Obj& apple : rz.herattack) apple.remove();
            rz.hero.remove();
            // Both remove rules share this branch; the second argument is true only for
            // removeButClouds.
            removeWorld(p.wz, rules_.atPlay == TutorialAtPlay::removeButClouds);
            return;
    }
}

void TutorialRunner::closeForGame() {
    const TutorialRecords p = records();
    removeTutorialMenu(p.t);
    p.t.ovalcz = 1;
    endAtPlay();
}

bool TutorialRunner::removed() const {
    const TutorialAtPlay atPlay = rules_.atPlay;
    const bool removedAtPlay = atPlay == TutorialAtPlay::remove || atPlay == TutorialAtPlay::removeButClouds;
    // Under the hide rules this stays false even after play, since the heroine and world still
    // exist and can be shown again. Under the remove rules it turns true once ovalcz is 1.
    return removedAtPlay && records().t.ovalcz == 1;
}

}  // namespace bw
