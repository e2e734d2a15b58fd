#pragma once
// Screen state, the title, start and story screens, advertisements, the music channels and the
// hidden platforms.
#include <array>
#include <optional>
#include <string>

#include "game/screen_states.h"
#include "game/sheets.h"
#include "platform/engine.h"

namespace bw {

struct Screens {
    double wincon = kFirstScreen;              // the screen state: kFirstScreen ... kGameScreen
    double tvl = 0;                            // game frames since load, never reset: above 0 once a game was played
    Obj vfirb;                                 // the first screen's band, title or start screen
    std::array<Obj, 13> titleLetters;          // the title's letters, row 1 left to right, then row 2
    Obj vfirbu;                                // the title's steps button, or the start screen's apple button
    Obj vfirbu1;                               // the title's play button
    Obj seeins;                                // the title scene's apple button
    Obj bgo1;                                  // the story's band
    std::array<Obj, 14> lint;                  // the story's lines, lint1 ... lint14
    Obj contre;                                // the story's continue button
    Obj dif;                                   // the heart scene's heart
    std::array<std::optional<double>, 3> prp;  // the platforms' heights in play, y, kept while they are out of view
    bool platformsLowered = false;             // true while the platforms are out of view
    std::optional<double> f1var;               // scale of the zooming title letters, where the title zooms

    void report(StateFields& out) const;
};

struct Music {
    Sound ls1;                   // "socf.mp3", a GAME OVER letter's touch-down, where the version has it
    Sound menusound;             // the menu music, where the version has music
    Sound gamesound;             // the game music, the same
    std::optional<double> sou1;  // the menu music's channel, once it plays
    std::optional<double> sou2;  // the game music's channel, once it plays

    void report(StateFields& out) const;
};

// True while the game is played (wincon kGameScreen).
bool inGame();

// Platforms out of view: 1000 below their remembered heights while no game is played. The
// heights are remembered at the first lowering after the platforms stood in play.
void lowerPlatforms();
void raisePlatforms();

// The zooming title: the letters start at 1 % of their size and grow by 0.1 a frame.
void startTitleZoom(Screens& sc);
void zoomTitle(Screens& sc);

// An interstitial advertisement of a slot: the client is initialised again before every show.
enum class AdSlot { A, B, C };
void showInterstitial(AdSlot slot);

// The music switches. Each does nothing when the music was never loaded.
void startMenuMusic(Music& m);     // load: the menu music loops for ever on sou1
void startNewGameMusic(Music& m);  // menu paused, the game music from its beginning on sou2
void resumeGameMusic(Music& m);    // menu paused, sou2 resumed
void resumeMenuMusic(Music& m);    // sou2 paused, sou1 resumed

// A button sprite that blinks with its sheet's only sequence and runs onTouch when touched.
Obj makeBlinkingButton(const std::string& name, const SheetPtr& sheet, const SequencesPtr& blink, double x, double y,
                       TouchListener onTouch);

// The 13 title letters at their places, row 1 left to right, then row 2.
void buildTitleLetters(Screens& sc);
// The title: band, 13 letters, steps button and play button.
void buildTitleScreen(Screens& sc, const Sheets& sheets, TouchListener onSteps, TouchListener onPlay);
// The start screen: the band and a plain apple button in the steps button's handle.
void buildStartScreen(Screens& sc, TouchListener onApple);
// Removes whichever first screen is up; the two share the handles vfirb and vfirbu.
void removeFirstScreen(Screens& sc);
// Makes whatever of the story is missing (at load and after a removal that is all of it) and
// gives the 14 lines their colour. Returns true when the continue button had to be made.
bool buildStoryScreen(Screens& sc, const Sheets& sheets, TouchListener onContinue);
// A story of a scene's own, over whatever an earlier one left: the handles let go of that one
// (its objects stay on screen) and all of it is made anew.
void buildNewStoryScreen(Screens& sc, const Sheets& sheets, TouchListener onContinue);
void removeStoryScreen(Screens& sc);

}  // namespace bw
