#include "game/tutorial.h"

#include "game/globals.h"
#include "game/names.h"
#include "game/topuy33.h"

namespace bw {
namespace {

constexpr Color kStepColor{0.7, 0.1, 0};

// A step text stands dx right of the tutorial heroine, at a fixed height.
struct StepText {
    const char* text;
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
constexpr double kFirstAppleDx = 150, kSecondAppleDx = 250;
constexpr double kThrowBelowHero = 31;
constexpr double kPlatformLiftY = 200;

Obj stepText(const std::string& name, const StepText& t, double y, int size, const Runner& rz) {
    return stage().newText(name, t.text, rz.hero.x() + t.dx, y, size, kStepColor);
}
Obj stepText(const std::string& name, const StepText& t, int size, const Runner& rz) {
    return stepText(name, t, t.y, size, rz);
}

void removeSpeedStep(TutorialSteps& t) {
    for (Obj& text : t.sestepz) removeIfPresent(text);
    removeIfPresent(t.bbliz);
}

}  // namespace

void TutorialSteps::report(StateFields& out) const {
    bw::report(out, "stepvary1z", stepvary1z);
    bw::report(out, "stepvary2z", stepvary2z);
    bw::report(out, "stepvary3z", stepvary3z);
    bw::report(out, "onecq1z", onecq1z);
    bw::report(out, "onecq2z", onecq2z);
    bw::report(out, "onecq3z", onecq3z);
    bw::report(out, "impc", impc);
    bw::report(out, "impc1", impc1);
    bw::report(out, "limca", limca);
    bw::report(out, "ovalcz", ovalcz);
    bw::report(out, "aimco", aimco);
    bw::report(out, "onelasco1z", onelasco1z);
}

// ---- frame duties ----

void showTutorialWorld() {
    Globals& s = g();
    s.runnerz.hero.setVisible(true);
    setWorldVisible(s.worldz, true);
}

void moveTutorialApples(double mavaz) {
    Globals& s = g();
    s.steps.appl1z.moveBy(-mavaz, 0);
    s.steps.appl2z.moveBy(-mavaz, 0);
    flyThrownApples(s.runnerz);
}

void removeLeftoverTutorialApples() { removeApplePair(g().steps); }

void parkTutorialHero() { g().runnerz.hero.setY(kBelowFieldY); }

// ---- the step machine ----

void makeFirstTutorialText(double y) {
    Globals& s = g();
    s.steps.fistepz = stepText("fistepz", kFirstText, y, kFirstTextSize, s.runnerz);
}

void makeFirstTutorialText(FirstTextMaking how, double y) {
    if (how == FirstTextMaking::whenMissing && g().steps.fistepz) return;
    makeFirstTutorialText(y);
}

bool dueNow(WhenToRun when) {
    return when == WhenToRun::always || (when == WhenToRun::afterAGame && g().screens.tvl > 0);
}

void setJumpStepAtEntry(TutorialSteps& t, JumpStepAtEntry jumpStep) {
    if (jumpStep == JumpStepAtEntry::untouched) return;
    t.stepvary1z = jumpStep == JumpStepAtEntry::done ? 1 : 0;
    t.onecq1z = 0;
}

void remakeFirstTextOnce(TutorialSteps& t, bool frameMakesText) {
    if (t.onelasco1z != 1) return;
    if (frameMakesText) makeFirstTutorialText(FirstTextMaking::whenMissing, kReplayedFirstTextY);
    t.onelasco1z = 2;
}

bool nextButton1Due(const TutorialSteps& t) { return t.stepvary1z == 1 && t.onecq1z == 0; }

bool nextButton2Due(const TutorialSteps& t) {
    return t.stepvary1z == 1 && t.stepvary2z == 1 && t.impc == 1 && t.onecq2z == 0;
}

bool nextButton3Due(const TutorialSteps& t) {
    return t.stepvary1z == 1 && t.stepvary2z == 1 && t.stepvary3z == 1 && t.impc == 1 && t.impc1 == 1 &&
           t.onecq3z == 0;
}

void showNextButton(Obj& button, double& shown, const std::string& name, const SheetPtr& sheet, double x, double y,
                    TouchListener onTouch) {
    button = makeBlinkingButton(name, sheet, g().sheets.buttonBlink, x, y, std::move(onTouch));
    shown += 1;
}

void openSpeedStep(TutorialSteps& t, const Runner& rz) {
    t.impc = 1;
    removeIfPresent(t.nextdz);
    for (std::size_t k = 0; k < t.sestepz.size(); ++k)
        t.sestepz[k] = stepText(numberedName("sestep", static_cast<int>(k) + 1, "z"), kSpeedTexts[k], kSpeedTextSize, rz);
    t.bbliz = stage().newImage("bbliz", "bbli.png", kPanelRightX, kPanelY);
    removeIfPresent(t.fistepz);
}

void openCollectApplesStep(TutorialSteps& t, const Runner& rz) {
    removeIfPresent(t.nextd1z);
    t.impc1 = 1;
    removeSpeedStep(t);
    t.thstepz = stepText("thstepz", kApplesText, kApplesTextSize, rz);
}

void dropApplePair(TutorialSteps& t, const Runner& rz) {
    removeIfPresent(t.thstepz);
    const double x = rz.hero.x();
    t.appl1z = stage().newImage("appl1z", "chocapple.png", x + kFirstAppleDx, 0);
    t.appl1z.addBody({.type = BodyType::dynamicBody, .friction = 0, .bounce = 0.2});
    t.appl2z = stage().newImage("appl2z", "chocapple.png", x + kSecondAppleDx, 0);
    t.appl2z.addBody({.type = BodyType::dynamicBody, .friction = 0, .bounce = 0.2});
}

void removeApplePair(TutorialSteps& t) {
    removeIfPresent(t.appl1z);
    removeIfPresent(t.appl2z);
}

void openAssumeApplesStep(TutorialSteps& t, Runner& rz) {
    rz.attva = kApplesHeld;
    t.fostep1z = stepText("fostep1z", kAssumeText, kAssumeTextSize, rz);
}

void openThrowStep(TutorialSteps& t, Runner& rz) {
    removeIfPresent(t.fostep1z);
    for (std::size_t k = 0; k < t.fostepz.size(); ++k)
        t.fostepz[k] = stepText(numberedName("fostep", static_cast<int>(k) + 2, "z"), kThrowTexts[k], kThrowTextSize, rz);
    t.bbliz = stage().newImage("bbliz", "bbli.png", kPanelLeftX, kPanelY);
    t.limca = 1;
    rz.attva = kApplesHeld;
}

void openTutorialMenu(TutorialSteps& t, const Sheets& sheets, TouchListener onPlay, TouchListener onStepsAgain,
                      TouchListener onStoryAgain) {
    removeIfPresent(t.nextd2z);
    for (Obj& text : t.fostepz) removeIfPresent(text);
    removeIfPresent(t.bbliz);
    t.pgimz = makeBlinkingButton("pgimz", sheets.sheet16, sheets.buttonBlink, 250, 58, std::move(onPlay));
    t.ssaimz = makeBlinkingButton("ssaimz", sheets.sheet17, sheets.buttonBlink, 250, 150, std::move(onStepsAgain));
    t.stoag = makeBlinkingButton("stoag", sheets.sheet18, sheets.buttonBlink, 300, 260, std::move(onStoryAgain));
}

void removeTutorialMenu(TutorialSteps& t) {
    removeIfPresent(t.stoag);
    removeIfPresent(t.ssaimz);
    removeIfPresent(t.pgimz);
}

void resetTutorialSteps(TutorialSteps& t, Runner& rz) {
    t.onelasco1z = 1;
    rz.attva = 0;
    t.onecq1z = t.onecq2z = t.onecq3z = 0;
    t.stepvary1z = t.stepvary2z = t.stepvary3z = 0;
    t.impc = 0;
    t.limca = 0;
    t.impc1 = 0;
}

void resetTutorialRun(TutorialSteps& t, Runner& rz) {
    resetTutorialSteps(t, rz);
    t.ovalcz = 0;
    t.onelasco1z = 0;
    t.aimco = 0;
    rz.realcon = 0;
    rz.confuv = 0;
    rz.jcon1 = 0;
    rz.mava = 1;
}

// ---- gestures ----

void tutorialJump(TutorialSteps& t, Runner& rz, double rise, Timers::Callback resumeRun) {
    jump(rz, rise, std::move(resumeRun));
    t.stepvary1z = 1;
}

void tutorialThrow(TutorialSteps& t, Runner& rz, Timers::Callback remover) {
    if (rz.attva >= 1) {
        launchApple(rz, 0, kThrowBelowHero);
        t.aimco = 1;
        timers().after(1500, 1, std::move(remover));
        if (t.limca == 1) {
            t.stepvary3z = 1;
            rz.attva -= 1;
        }
    }
    rz.realcon += 1;
}

void tutorialBoost(TutorialSteps& t, Runner& rz, Timers::Callback endBoost) {
    startSpeedBoost(rz, std::move(endBoost));
    if (t.stepvary1z == 1) t.stepvary2z = 1;
}

bool catchTutorialApple(TutorialSteps& t, Runner& rz, const Obj& other) {
    for (Obj* apple : {&t.appl1z, &t.appl2z}) {
        if (other != *apple) continue;
        rz.attva += 1;
        removeIfPresent(*apple);
        return true;
    }
    return false;
}

// ---- the scene's tutorial ----

void Topuy33::buildTutorialHero() {
    Globals& s = g();
    Obj& heroz = s.runnerz.hero;
    heroz = stage().newSprite("heroz", s.sheets.sheet1, s.sheets.heroine, kHeroColumn, 156);
    // The same group as the game heroine: the two never collide.
    heroz.addBody({.type = BodyType::dynamicBody, .friction = 0, .bounce = 0, .group = -1});
    heroz.setCollisionListener(collision(&Topuy33::onTutorialHeroCollision));
    heroz.setSequence("right");
    heroz.play();
}

void Topuy33::nextButtonTests() {
    Globals& s = g();
    TutorialSteps& t = s.steps;
    remakeFirstTextOnce(t, rules_.tutorial.frameRemakesFirstText);
    if (nextButton3Due(t))
        showNextButton(t.nextd2z, t.onecq3z, "nextd2z", s.sheets.sheet13, 430, 100, touch(&Topuy33::showTutorialMenu));
    if (nextButton2Due(t))
        showNextButton(t.nextd1z, t.onecq2z, "nextd1z", s.sheets.sheet14, 50, 200, touch(&Topuy33::showCollectApplesStep));
    if (nextButton1Due(t))
        showNextButton(t.nextdz, t.onecq1z, "nextdz", s.sheets.sheet13, 200, 90, touch(&Topuy33::showSpeedStep));
}

void Topuy33::onTutorialHeroTap(const TouchEvent&) {
    Globals& s = g();
    if (s.screens.wincon == 2 && s.runnerz.jcon1 == 1)
        tutorialJump(s.steps, s.runnerz, rules_.tutorial.jumpRise, timer(&Topuy33::resumeTutorialRunAnim));
}

void Topuy33::resumeTutorialRunAnim() { runAgain(g().runnerz); }

void Topuy33::onTutorialSwipe(const TouchEvent& e) {
    Globals& s = g();
    Runner& rz = s.runnerz;
    if (s.screens.wincon != 2 || !rz.hero || !trackSwipe(rz, e)) return;
    if (leftSwipeDue(rz) && s.steps.aimco == 0) tutorialThrow(s.steps, rz, timer(&Topuy33::removeTutorialThrow1));
    if (rightSwipeDue(rz)) tutorialBoost(s.steps, rz, timer(&Topuy33::endTutorialSpeedBoost));
}

void Topuy33::endTutorialSpeedBoost() { g().runnerz.mava = 1; }

void Topuy33::removeTutorialThrow1() {
    Globals& s = g();
    if (!s.runnerz.herattack[0]) return;
    removeIfPresent(s.runnerz.herattack[0]);
    s.steps.aimco = 0;
}

void Topuy33::onTutorialHeroCollision(const CollisionEvent& e) {
    Globals& s = g();
    if (catchTutorialApple(s.steps, s.runnerz, e.other)) return;
    if (!rules_.tutorial.platformLifts) return;
    for (const Obj& platform : s.items.platform)
        if (e.other == platform) {
            s.runnerz.hero.setY(kPlatformLiftY);
            return;
        }
}

void Topuy33::dropTutorialApples() {
    Globals& s = g();
    dropApplePair(s.steps, s.runnerz);
    if (rules_.tutorial.applesExpire) timers().after(5000, 1, timer(&Topuy33::removeTutorialApples));
    timers().after(7800, 1, timer(&Topuy33::showAssumeApplesStep));
}

void Topuy33::removeTutorialApples() { removeApplePair(g().steps); }

void Topuy33::showSpeedStep(const TouchEvent&) { openSpeedStep(g().steps, g().runnerz); }

void Topuy33::showCollectApplesStep(const TouchEvent&) {
    openCollectApplesStep(g().steps, g().runnerz);
    timers().after(2500, 1, timer(&Topuy33::dropTutorialApples));
}

void Topuy33::showAssumeApplesStep() {
    openAssumeApplesStep(g().steps, g().runnerz);
    timers().after(2500, 1, timer(&Topuy33::showThrowStep));
}

void Topuy33::showThrowStep() { openThrowStep(g().steps, g().runnerz); }

void Topuy33::showTutorialMenu(const TouchEvent&) {
    openTutorialMenu(g().steps, g().sheets, touch(&Topuy33::startGame), touch(&Topuy33::restartTutorialSteps),
                     touch(&Topuy33::showStoryAgain));
}

void Topuy33::blinkPanel() {
    Globals& s = g();
    if (s.screens.wincon != 2 || !s.steps.bbliz) return;
    s.steps.bbliz.setVisible(false);
    timers().after(100, 1, timer(&Topuy33::showBlinkPanel));
}

void Topuy33::showBlinkPanel() {
    Globals& s = g();
    if (s.screens.wincon == 2) s.steps.bbliz.setVisible(true);
}

}  // namespace bw
