/*
 * Moves the player between the first screen, the story, the tutorial and the game, with the music,
 * advertisements and platform parking that go with the changes. The free functions build and
 * remove objects through handles kept in the shared Screens and Music state. The Topuy33 methods
 * are touch handlers that call them and set wincon, which gameLoop reads to choose a frame's work.
 * On the title, one button leads to showStory and from there to startTutorial, the other straight
 * to startGame; both ways into a game end in beginGame.
 */
#include "game/screens.h"

#include "game/globals.h"
#include "game/names.h"
#include "game/topuy33.h"
#include "platform/settings.h"

namespace bw {
namespace {

constexpr double kPlatformsDrop = 1000;

// The handle is kept apart from the letter because letters repeat: al, al1, al2 and al3 are four
// objects that share the image "al.png".
struct TitleLetter {
    const char* handle;
    char letter;  // its image is the letter followed by "l.png"
    double x, y;
};
// Used by index together with Screens::titleLetters, so both need the same length and order.
// Letters stand 48 apart, with a wider gap of 63 between the words (222 to 285).
constexpr TitleLetter kTitleLetters[13] = {
    {"cl", 'c', 30, 70},    {"al", 'a', 78, 70},   {"nl", 'n', 126, 70},   {"dl", 'd', 174, 70},
    {"yl", 'y', 222, 70},   {"gl", 'g', 285, 70},  {"al1", 'a', 333, 70},  {"ll", 'l', 381, 70},
    {"al2", 'a', 429, 70},  {"sl", 's', 168, 120}, {"al3", 'a', 216, 120}, {"nl1", 'n', 264, 120},
    {"dl1", 'd', 312, 120},
};

struct StoryLine {
    const char* text;
    double x;
};
// clang-format off
constexpr StoryLine kStoryLines[14] = {
    {"This is 'Tansy', a sweets lover.", 240},
    {"Help her run through the land", 220},
    {"and collect lollipops,ice creams", 235},
    {"and the apples from the sky.", 235},
    {"Throw apples at the monsters:", 235},
    {"a purple one takes 2 apples,", 225},
    {"a green one takes only 1.", 233},
    {"Touching a monster costs 2 lives,", 232},
    {"its attack costs 1 life.", 225},
    {"Tansy has 5 lives to lose.", 228},
    {"Carry the ice creams to the", 230},
    {"ice-cream shop: 7 points each,", 225},
    {"and nothing hurts her inside.", 225},
    {"Go!", 35},
};
// clang-format on
constexpr int kStoryTextSize = 21;
constexpr Color kStoryColor{0, 0.6, 0};
// Line k, counted from 0, stands at y 20 * (k + 1), so the 14 lines run from 20 to 280.
constexpr double kStoryLineStep = 20;

// A channel is empty until its music has first been played; pausing or resuming it before that
// does nothing.
void pauseChannel(const std::optional<double>& channel) {
    if (channel) audio().pause(static_cast<int>(*channel));
}
void resumeChannel(const std::optional<double>& channel) {
    if (channel) audio().resume(static_cast<int>(*channel));
}

}  // namespace

// The bw:: is needed: inside a member called report, the plain name would find the member and not
// the free function.
void Screens::report(StateFields& out) const {
    bw::report(out, {{"wincon", wincon}, {"tvl", tvl}});
    reportNumbered(out, "prp", prp);
    bw::report(out, {{"f1var", f1var}});
}

void Music::report(StateFields& out) const { bw::report(out, {{"sou1", sou1}, {"sou2", sou2}}); }

bool inGame() { return g().screens.wincon == kGameScreen; }

// ---- platforms out of view ----

void lowerPlatforms() {
    Globals& s = g();
    Screens& sc = s.screens;
    // A second lowering would save the parked height as the height in play: a platform at 300 goes
    // to 1300, and without this test the next call would remember 1300 and move it to 2300.
    if (sc.platformsLowered) return;
    for (std::size_t k = 0; k < sc.prp.size(); ++k) {
        Obj& platform = s.items.platform[k];
        sc.prp[k] = platform.y();
        platform.setY(*sc.prp[k] + kPlatformsDrop);
    }
    sc.platformsLowered = true;
}

void raisePlatforms() {
    Globals& s = g();
    Screens& sc = s.screens;
    // A height is empty until the first lowering, so raising before that moves nothing. The
    // heights stay stored after a raise, and startGame may call this whether or not the platforms
    // are down.
    for (std::size_t k = 0; k < sc.prp.size(); ++k)
        if (sc.prp[k]) s.items.platform[k].setY(*sc.prp[k]);
    // Lets the next lowering remember the heights the platforms have reached by then.
    sc.platformsLowered = false;
}

// ---- advertisements and music ----

void showInterstitial(AdSlot slot) {
    const BuildSettings& settings = buildSettings();
    const std::string& unit = slot == AdSlot::A   ? settings.adUnitA
                              : slot == AdSlot::B ? settings.adUnitB
                                                  : settings.adUnitC;
    // The unit is passed to init and not to show, so the slot is chosen here.
    engine().ads.init("admob", unit);
    engine().ads.show("interstitial");
}

void startMenuMusic(Music& m) {
    if (m.menusound) m.sou1 = audio().play(m.menusound, -1);
}

// The menu music is paused, not stopped, so that resumeMenuMusic can carry on with the same
// channel in sou1.
void startNewGameMusic(Music& m) {
    if (!m.gamesound) return;
    pauseChannel(m.sou1);
    // The playback paused at the last game over is ended, so that games after the main menu
    // don't use up the channels.
    if (m.sou2) audio().stop(static_cast<int>(*m.sou2));
    // sou2 now names the new playback, which is the one resumeGameMusic and resumeMenuMusic act on
    // later.
    m.sou2 = audio().play(m.gamesound, -1);
}

void resumeGameMusic(Music& m) {
    if (!m.gamesound) return;
    pauseChannel(m.sou1);
    resumeChannel(m.sou2);
}

void resumeMenuMusic(Music& m) {
    if (!m.menusound) return;
    pauseChannel(m.sou2);
    resumeChannel(m.sou1);
}

// ---- title and story ----

Obj makeBlinkingButton(const std::string& name, const SheetPtr& sheet, const SequencesPtr& blink, double x, double y,
                       TouchListener onTouch) {
    Obj button = stage().newSprite(name, sheet, blink, x, y);
    button.play();
    button.setTouchListener(std::move(onTouch));
    return button;
}

void buildTitleLetters(Screens& sc) {
    for (std::size_t k = 0; k < sc.titleLetters.size(); ++k) {
        const TitleLetter& l = kTitleLetters[k];
        // The letter is made a string first, 'c' giving "cl.png"; adding the literal to a bare
        // char would be pointer arithmetic.
        sc.titleLetters[k] = stage().newImage(l.handle, std::string(1, l.letter) + "l.png", l.x, l.y);
    }
}

void buildTitleScreen(Screens& sc, const Sheets& sheets, TouchListener onSteps, TouchListener onPlay) {
    sc.vfirb = stage().newImage("vfirb", "linio.png", 0, 80);
    buildTitleLetters(sc);
    sc.vfirbu = makeBlinkingButton("vfirbu", sheets.sheet21, sheets.buttonBlink, 240, 200, std::move(onSteps));
    sc.vfirbu1 = makeBlinkingButton("vfirbu1", sheets.sheet16, sheets.buttonBlink, 240, 250, std::move(onPlay));
}

// Needs letters freshly made at full size, since scale multiplies the size they have. Setting
// f1var is also what lets zoomTitle start work.
void startTitleZoom(Screens& sc) {
    sc.f1var = 0.01;
    for (Obj& letter : sc.titleLetters) letter.scale(*sc.f1var, *sc.f1var);
}

void zoomTitle(Screens& sc) {
    if (!sc.titleLetters[0] || !sc.f1var) return;  // the letters come and go together
    double& size = *sc.f1var;
    // The size runs 0.01, 0.11 ... 0.91, 1.01 and then stays, so the zoom takes ten frames and
    // ends about 1 % over full size. From then on the factor below is 1 and changes nothing. size
    // refers into f1var, so the growth is kept for the next frame.
    if (size < 1) size += 0.1;
    // Sets the size: relative scaling by the new size over the one each letter has.
    for (Obj& letter : sc.titleLetters) letter.scale(size / letter.xScale(), size / letter.yScale());
}

void buildStartScreen(Screens& sc, TouchListener onApple) {
    sc.vfirb = stage().newImage("vfirb", "linio.png", 0, 80);
    sc.vfirbu = stage().newImage("vfirbu", "chocapple.png", 300, 200);
    sc.vfirbu.setTouchListener(std::move(onApple));
}

// Both showStory and startGame call this, so it covers the handles of the two kinds of first
// screen without asking which one was built.
void removeFirstScreen(Screens& sc) {
    for (Obj& letter : sc.titleLetters) letter.remove();
    sc.vfirbu.remove();
    sc.vfirbu1.remove();
    sc.vfirb.remove();
}

bool buildStoryScreen(Screens& sc, const Sheets& sheets, TouchListener onContinue) {
    // Pieces are made only where their handle is empty, so a call while the story stands adds no
    // second copy.
    if (!sc.bgo1) sc.bgo1 = stage().newImage("bgo1", "linio.png", 0, 80);
    for (std::size_t k = 0; k < sc.lint.size(); ++k) {
        Obj& line = sc.lint[k];
        if (!line)
            line = stage().newText(numberedName("lint", static_cast<int>(k) + 1), kStoryLines[k].text, kStoryLines[k].x,
                                   kStoryLineStep * static_cast<double>(k + 1), kStoryTextSize);
        line.setFill(kStoryColor);
    }
    // A button that is already there keeps the listener it was made with; onContinue is then
    // dropped.
    if (sc.contre) return false;
    sc.contre = makeBlinkingButton("contre", sheets.sps1, sheets.continueBlink, 400, 295, std::move(onContinue));
    return true;
}

void buildNewStoryScreen(Screens& sc, const Sheets& sheets, TouchListener onContinue) {
    // Emptying the handles makes the tests in buildStoryScreen find nothing, so it builds the
    // whole story and its result, true here, can be ignored.
    sc.bgo1 = Obj{};
    sc.lint = {};
    sc.contre = Obj{};
    buildStoryScreen(sc, sheets, std::move(onContinue));
}

void removeStoryScreen(Screens& sc) {
    sc.bgo1.remove();
    sc.contre.remove();
    for (Obj& line : sc.lint) line.remove();
}

// ---- the scene's screens ----

void Topuy33::loadSounds() {
    Music& m = g().music;
    // Loaded before the music test because the letter sound has a rule of its own and may exist in
    // a scene without music.
    if (rules_.letterSound) m.ls1 = audio().load("socf.mp3");
    // Without music both sounds stay empty, which is what makes the music switches return early.
    if (!rules_.music) return;
    m.menusound = audio().load("menusound.mp3");
    m.gamesound = audio().load("gamesound.mp3");
    startMenuMusic(m);
}

void Topuy33::buildStory() { buildStoryScreen(g().screens, g().sheets, touch(&Topuy33::startTutorial)); }

void Topuy33::buildFirstScreen() {
    // The start screen has one button, leading to the story, and no play button. It also leaves
    // f1var empty, so zoomTitle does nothing.
    if (rules_.firstScreen == FirstScreen::startScreen) {
        buildStartScreen(g().screens, touch(&Topuy33::showStory));
        return;
    }
    buildTitleScreen(g().screens, g().sheets, touch(&Topuy33::showStory), touch(&Topuy33::startGame));
    if (rules_.titleZoom) startTitleZoom(g().screens);
}

void Topuy33::showStory(const TouchEvent&) {
    Globals& s = g();
    s.screens.wincon = kStoryScreen;
    removeFirstScreen(s.screens);
    // The build has to stand first in the condition: with the rule tested first, a scene without
    // it would never get its story back. On the first visit the story is still there from load, so
    // the call returns false and the step flags are left alone.
    if (buildStoryScreen(s.screens, s.sheets, touch(&Topuy33::startTutorial)) && rules_.tutorial.storyClearsSteps)
        clearStepFlags(s.stepsz);
}

void Topuy33::startTutorial(const TouchEvent&) {
    Globals& s = g();
    // The continue button lies under the first screen from load on: it acts only while the story is up.
    if (s.screens.wincon != kStoryScreen) return;
    // A tutorial removed at play cannot run again: after the main menu, continue starts a game.
    if (tutorial_.removed()) {
        removeStoryScreen(s.screens);
        beginGame();
        return;
    }
    if (rules_.ads.continueToTutorial) showInterstitial(AdSlot::A);
    if (rules_.startTutorialRemovesRow) clearHeartRow();
    s.screens.wincon = kTutorialScreen;
    // With atLoadTutorialAndMainMenu the platforms may be down since load, and the call then
    // returns at once.
    if (rules_.platformParking != PlatformParking::never) lowerPlatforms();
    removeStoryScreen(s.screens);
    const TutorialEntry& entry = rules_.tutorial.entry;
    // When the entry is not due, the screen has still changed to the tutorial; only the text, the
    // jump step and the heroine's placing are skipped.
    if (!dueNow(entry.runs)) return;
    // The other way of waiting, heldAtTop, is handled frame by frame in tutorialFrame.
    if (rules_.tutorial.gameHeroineWaits == HeroineWait::droppedBelow) parkHero(s.runner, kBelowFieldY);
    makeFirstTutorialText(s.stepsz, s.runnerz, entry.text, entry.textY);
    if (entry.removesLaterNextButtons) {
        s.stepsz.nextd1z.remove();
        s.stepsz.nextd2z.remove();
    }
    setJumpStepAtEntry(s.stepsz, entry.jumpStep);
    putHeroBack(s.runnerz, rules_.tutorial.startY);
}

// Serves the title's play button and the tutorial's own, so it clears the story, the first screen
// and the tutorial whichever of them is up.
void Topuy33::startGame(const TouchEvent&) {
    Globals& s = g();
    if (rules_.ads.play) showInterstitial(AdSlot::B);
    startNewGameMusic(s.music);
    s.stepsz.fistepz.remove();
    removeStoryScreen(s.screens);
    parkHero(s.runnerz, kTutorialHeroAtPlayY);
    removeFirstScreen(s.screens);
    raisePlatforms();
    tutorial_.closeForGame();
    beginGame();
}

void Topuy33::beginGame() {
    Globals& s = g();
    // From the next frame on gameLoop runs gameFrame.
    s.screens.wincon = kGameScreen;
    // Must come before the hearts: buildHeartRow makes no more hearts than there is health, so
    // after a game lost at health 0 the refill would lay none.
    resetGameCounters();
    layGameStartHearts(rules_.gameStartHearts);
    putHeroBack(s.runner, rules_.gameStartHeroY);
    s.over.svar = 0;
}

void Topuy33::restartTutorialSteps(const TouchEvent&) { tutorial_.replaySteps(); }

void Topuy33::showStoryAgain(const TouchEvent&) {
    Globals& s = g();
    if (rules_.ads.storyAgain) showInterstitial(AdSlot::C);
    // startTutorial ignores the continue button unless wincon is kStoryScreen, so the state has to
    // go back with the story.
    s.screens.wincon = kStoryScreen;
    tutorial_.clearPass();
    // startTutorial removed the story on the way in, so it is made again here.
    buildStoryScreen(s.screens, s.sheets, touch(&Topuy33::startTutorial));
}

}  // namespace bw
