#pragma once
// The settings by which versions of the game scene differ from the reference, grouped by
// concern. Each default is the reference's, and each is read at the one place where versions
// differ. One line a setting.
namespace bw {

// Which transitions show an interstitial advertisement.
struct AdSites {
    bool continueToTutorial = true;  // startTutorial, slot A
    bool play = true;                // startGame, slot B
    bool storyAgain = true;          // showStoryAgain, slot C
    bool playAgain = true;           // playAgain, slot A
    static AdSites none() { return {false, false, false, false}; }
};

// What a left swipe does while the first throw slot is busy.
enum class SecondThrow {
    whenSlotFree,  // throws into the second slot only while it is empty
    displace,      // always throws into the second slot, orphaning the apple it held
};

// How the tutorial runs, in a game scene and in the stand-alone tutorial scenes alike.
struct TutorialRules {
    double jumpRise = 45;       // the tutorial heroine's jump
    double startY = 200;        // where the tutorial heroine is put when the tutorial starts
    bool platformLifts = true;  // a game platform puts the tutorial heroine back at y 200
};

struct GameRules {
    // ---- services ----
    AdSites ads;
    bool music = true;                  // menu and game music
    bool leaderboardOnAndroid = false;  // asks for the leaderboard view while loading on Android

    // ---- screens ----
    bool titleZoom = false;  // the title letters zoom in from 1 %

    // ---- hearts ----

    // ---- heroines ----
    SecondThrow secondThrow = SecondThrow::whenSlotFree;

    // ---- tutorial ----
    TutorialRules tutorial;

    // ---- contacts ----
};

}  // namespace bw
