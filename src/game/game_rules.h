#pragma once
// The settings by which versions of the game scene differ from the reference, grouped by
// concern: services, screens, hearts, heroines, game, tutorial, contacts. Each default is the
// reference's, and each is read at the one place where versions differ. One line a setting.
#include <optional>

#include "game/screen_states.h"

namespace bw {

// A place on the field.
struct Place {
    double x = 0, y = 0;
};

// ---- services ----

// Which transitions show an interstitial advertisement.
struct AdSites {
    bool continueToTutorial = true;  // startTutorial, slot A
    bool play = true;                // startGame, slot B
    bool storyAgain = true;          // showStoryAgain, slot C
    bool playAgain = true;           // playAgain, slot A
    static AdSites none() { return {false, false, false, false}; }
};

// ---- screens ----

// What the player sees first, at load and after the main menu.
enum class FirstScreen {
    title,        // band, letters, steps button and play button
    startScreen,  // band and one apple button that opens the story
};

// When the game's platforms are moved out of view (1000 down) while no game is played.
enum class PlatformParking {
    atLoadTutorialAndMainMenu,  // at load, at startTutorial and at the main menu
    atTutorialOnly,             // only at startTutorial
    never,                      // they always stand where they are
};

// What the one-time game-over build puts up.
enum class GameOverScreen {
    full,            // background, shelf, mountains, falling letters, score, floor, both buttons
    small,           // background, shelf, mountains, falling letters and a lollipop to play again
    chocolateField,  // 169 chocolates and nothing to touch: the game over is final
    stillPicture,    // a background and one mountain and nothing to touch: the game over is final
};

// ---- hearts ----

// The heart row at the start of a game.
enum class GameStartHearts {
    refill,           // the row removed, the missing hearts made and all five shown
    showThenLayOver,  // the row held is shown, then a new row is laid over it
    layOver,          // a new row laid over the row held, which stays as it is
};

// ---- heroines ----

// What a left swipe does while the first throw slot is busy.
enum class SecondThrow {
    whenSlotFree,  // throws into the second slot only while it is empty
    displace,      // always throws into the second slot, orphaning the apple it held
};

// ---- contacts ----

// Which rules of the monsters', attacks' and falling apples' contacts act only in the game (wincon kGameScreen).
enum class ContactStateTest {
    everyRule,        // all of them
    heroineRuleOnly,  // the monsters' and attacks' rules on the heroine; the falling apples' all
    ouchTextOnly,     // only the attacks' "ouch!!"
    none,             // none: every rule acts on every screen
};

// ---- tutorial ----

// When a part of tutorial entry or replay runs: always, once a game has been played (tvl > 0), never.
enum class WhenToRun { always, afterAGame, never };

// How tutorial entry and replay make the first tutorial text.
enum class FirstTextMaking {
    whenMissing,  // only while fistepz is empty
    anew,         // into fistepz, whatever it holds
};

// What tutorial entry does to the jump step's flags stepvary1z and onecq1z.
enum class JumpStepAtEntry {
    cleared,    // both 0: the jump is to be played
    done,       // 1 and 0: next button 1 shows in the first tutorial frame
    untouched,  // both as they are
};

// What startTutorial does once the story is removed, and how restartTutorialSteps ends.
struct TutorialEntry {
    WhenToRun runs = WhenToRun::always;                   // the entry's block: first text, flags, heroines
    FirstTextMaking text = FirstTextMaking::whenMissing;  // at entry and at replay
    double textY = 60;                                    // where entry and replay make the first text
    bool removesLaterNextButtons = true;                  // entry removes nextd1z and nextd2z
    JumpStepAtEntry jumpStep = JumpStepAtEntry::cleared;  // the entry's jump-step flags
    WhenToRun replayMakesText = WhenToRun::always;        // restartTutorialSteps' first text
};

// Which gestures the tutorial's next buttons 2 and 3 wait for (button 1 waits for the jump).
enum class NextButtons {
    afterOpenedSteps,      // the earlier gestures too, and the steps opened by the earlier buttons (impc, impc1)
    afterEarlierGestures,  // the earlier steps' gestures too, in any order
    eachOwnGesture,        // only the gesture of its own step
};

// How a tutorial throw goes.
enum class TutorialThrows {
    oneInFlight,  // into slot 1, one at a time, removed 1500 ms later; counts and spends only in the throw step
    twoSlots,     // slot 1 while empty, else slot 2 (its apple left behind); each counts and spends, none removed
};

// The end menu's story button.
enum class StoryButton {
    blinking,  // plays its blink
    still,     // shows its first frame
    none,      // not made
};

// Where the game heroine waits while the tutorial runs.
enum class HeroineWait {
    heldAtTop,     // put at y 0 in every tutorial frame, her x untouched
    droppedBelow,  // put at y 600 by startTutorial, then left to fall
    leftAlone,     // nothing places her: she stands where the physics leaves her
};

// What the game start does to the tutorial's heroine, world and thrown apples.
enum class TutorialAtPlay {
    hide,             // the apples removed, the heroine and world hidden where they stand
    remove,           // all removed for good
    removeButClouds,  // all removed for good, but the ten clouds stay where they stand
    hideButClouds,    // all hidden where they stand, but the ten clouds stay shown
};

// How the tutorial runs, in a game scene and in the stand-alone tutorial scenes alike.
struct TutorialRules {
    // heroines
    double jumpRise = 45;                                   // the tutorial heroine's jump
    double startY = 200;                                    // where startTutorial puts the tutorial heroine
    bool platformLifts = true;                              // a game platform puts the tutorial heroine back at y 200
    HeroineWait gameHeroineWaits = HeroineWait::heldAtTop;  // where the game heroine is during the tutorial
    // entry, replay and the screen state
    std::optional<double> tutorialState = kTutorialScreen;  // the wincon the tutorial acts in; none: no screen state
    TutorialEntry entry;                                    // startTutorial's block after the story, replay's end
    std::optional<FirstTextMaking> frameMakesFirstText;     // the frame after a replay makes the first text at y 30
    bool storyClearsSteps = true;                           // showStory, remaking contre, zeroes the six step flags
    bool mainMenuResets = true;                             // goToMainMenu sets the tutorial back to its load values
    // steps
    NextButtons nextButtons = NextButtons::afterOpenedSteps;  // what next buttons 2 and 3 wait for
    bool boostNeedsJump = true;                               // a boost completes the speed step only after the jump
    TutorialThrows throws = TutorialThrows::oneInFlight;      // where a throw goes, and when it counts
    bool stepsAgainKeepsApples = false;                       // restartTutorialSteps leaves attvaz as it is
    Place nextButton3At{430, 100};                            // next button 3, nextd2z
    // the dropped apples
    bool applesExpire = true;           // uncaught apples go after 5000 ms and in game frames
    bool dropRemovesOldApples = false;  // a drop first removes the apples its handles still hold
    bool applesGoAtPlay = false;        // startGame removes the dropped apples still held
    // the end menu
    Place playButtonAt{250, 58};                      // the end menu's play button, pgimz
    Place stepsAgainButtonAt{250, 150};               // the end menu's see-steps-again button, ssaimz
    StoryButton storyButton = StoryButton::blinking;  // the end menu's story button, stoag
    // at play
    TutorialAtPlay atPlay = TutorialAtPlay::hide;  // what startGame does to the tutorial world
};

struct GameRules {
    // ---- services ----
    AdSites ads;                        // where interstitials show
    bool music = true;                  // menu and game music
    bool letterSound = true;            // "socf.mp3", for the GAME OVER letters touching down
    bool leaderboardOnAndroid = false;  // asks for the leaderboard view at load on Android

    // ---- screens ----
    bool gameFromLoad = false;                     // no title, story or tutorial: play from frame one
    FirstScreen firstScreen = FirstScreen::title;  // at load and after the main menu
    bool titleZoom = false;                        // the title letters zoom in from 1 %
    // when the platforms are out of view
    PlatformParking platformParking = PlatformParking::atLoadTutorialAndMainMenu;
    GameOverScreen gameOverScreen = GameOverScreen::full;  // what the game over puts up
    bool mainMenuButtonWorks = true;                       // the game-over main-menu button runs goToMainMenu
    bool playAgainClearsScreen = true;                     // play again removes all, not only laback, lsm1, butb

    // ---- hearts ----
    std::optional<double> loadHeartRowStep;                     // a row laid at load after the HUD, this far apart
    bool loadRowShowsFirstOnly = false;                         // hearts 2 to 5 of the load's row hidden after lifetext
    std::optional<Place> livesNumberAt;                         // lifetext at load, showing health in every game frame
    bool startTutorialRemovesRow = true;                        // startTutorial's first step
    bool tutorialFramesHideRow = false;                         // the first step of every tutorial frame
    GameStartHearts gameStartHearts = GameStartHearts::refill;  // the row at a game start
    bool gameOverButtonsLayStartHearts = false;                 // playAgain and goToMainMenu lay hearts as a start does
    bool gameFramesApplyHeartRule = true;                       // every game frame hides the hearts above health

    // ---- heroines ----
    double jumpRise = 135;                                // the game heroine's tap jump
    SecondThrow secondThrow = SecondThrow::whenSlotFree;  // a left swipe while slot 1 is busy
    bool secondSlotNeedsHealth = true;                    // else a dead heroine's swipe there spends the throw
    double gameStartHeroY = 156;                          // where startGame puts the game heroine
    bool pinHeroinesEachFrame = true;                     // both at x 155 at the top of every frame
    bool ceilingClamp = true;                             // game frames put her back at y 50 when above it
    bool gameFramesParkTutorialHeroine = true;            // every game frame puts heroz at y 600

    // ---- game ----
    bool gameHandlersTestState = true;  // the game's gestures, pickups, spawners need wincon kGameScreen
    bool creationNeedsHealth = true;    // spawns, throws, "+1" and green "ouch!!" need health 1
    bool countsGameFrames = true;       // tvl + 1 in every game frame
    double iceCreamsAtLoad = 0;         // icenos at load
    double highestPlatform = 210;       // platform heights are drawn from 91 to this

    // ---- tutorial ----
    TutorialRules tutorial;  // how the scene's tutorial runs

    // ---- contacts ----
    // which contact rules wait for the game
    ContactStateTest contactStateTest = ContactStateTest::everyRule;
    bool firstMonsterHurts = false;    // monster1 touching the heroine costs 2, in any state
    bool tutorialBodiesApart = false;  // the tutorial's bodies never collide with the game's
};

}  // namespace bw
