/*
 * Turns a lost game into a game-over screen and leads back out of it. While health is 1 or more,
 * applyGameOverRule shows the game; below that it hides the game and, if svar is 0, builds the
 * variant the rules choose and sets svar to 1. stepGameOverLetters then slides and holds the
 * letters, while shelf contacts reach letterTouchDown, which counts them in lwas. The two button
 * handlers reset the counters, take away all or part of the screen and set svar back to 0. The
 * backdrop must be built before the letters, which share its bodyBatch number.
 */
#include "game/game_over.h"

#include "game/collision_layers.h"
#include "game/globals.h"
#include "game/names.h"
#include "game/topuy33.h"

namespace bw {
namespace {

struct Letter {
    const char* handle;
    const char* file;
    double x, y;  // start; x is also the column it is held in
};
// The position here is also the index into GameOver::letters and soc, so all three must keep one
// order. Each letter starts higher than the one before, from y 0 down the table to -470, which
// staggers the landings.
constexpr Letter kGameOverLetters[8] = {
    {"g", "g.png", 70, 0},     {"a", "a.png", 115, -40},  {"m", "m.png", 160, -90},   {"e", "e.png", 205, -150},
    {"o", "o.png", 280, -220}, {"v", "v.png", 325, -280}, {"e1", "e.png", 370, -370}, {"r", "r.png", 415, -470},
};

struct ScoreLetter {
    const char* handle;
    const char* file;
    double startX, stopX;
};
// Each letter has 1050 points to travel, for example from -940 to 110, so at 7 a step all five
// arrive together after 150 steps, exactly on stopX. A distance that is no multiple of 7 would end
// a little past it.
constexpr ScoreLetter kScoreLetters[5] = {
    {"sa", "sa.png", -940, 110}, {"ca", "ca.png", -906, 144}, {"oa", "oa.png", -872, 178},
    {"ra", "ra.png", -838, 212}, {"ea", "ea.png", -804, 246},
};
constexpr double kScoreLettersY = 130;
constexpr double kScoreLetterStep = 7;
constexpr double kLettersHeldY = 46;  // standing on the shelf
constexpr int kAllLettersDown = 8;

struct Mountain {
    int number;  // lsm3 is made first
    const char* file;
    double x;
};
// The order here is the drawing order, so lsm1, made last, lies in front. The number, not the
// position in this table, picks the slot in lsm.
constexpr Mountain kMountains[4] = {
    {3, "mount7.png", 350}, {4, "mount1.png", 450}, {2, "mount4.png", 180}, {1, "mount3.png", 50}};
constexpr double kMountainsY = 270;

constexpr int kFieldRows = 13, kFieldColumns = 13;
constexpr double kFieldStart = 100;
constexpr double kFieldStepX = 29, kFieldStepY = 26;

}  // namespace

void GameOver::report(StateFields& out) const {
    bw::report(out, {{"svar", svar}, {"lwas", lwas}});
    reportNumbered(out, "soc", soc);
    bw::report(out, {{"lgx", lgx}, {"lgy", lgy}, {"lfx", lfx}, {"lfy", lfy}, {"lit", lit}, {"qrx", qrx}, {"qry", qry}});
}

// ---- frame duties ----

void stepGameOverLetters() {
    GameOver& over = g().over;
    for (std::size_t k = 0; k < over.scoreLetters.size(); ++k) {
        Obj& letter = over.scoreLetters[k];
        // The test comes before the step, so a letter already at stopX stays there.
        if (letter && letter.x() < kScoreLetters[k].stopX) letter.setX(letter.x() + kScoreLetterStep);
    }
    for (std::size_t k = 0; k < over.letters.size(); ++k) {
        Obj& letter = over.letters[k];
        if (!letter) continue;
        turnUpright(letter);
        // Until all eight have landed, the physics alone sets each letter's height; from then on
        // the height is written at every call, so nothing can lift or sink a letter.
        if (over.lwas >= kAllLettersDown) letter.setY(kLettersHeldY);
        // Rewritten at every call, even during the fall, so a contact cannot push a letter out of
        // its column.
        letter.setX(kGameOverLetters[k].x);
    }
}

void hideHeroAtGameOver() {
    Globals& s = g();
    if (s.hud.health <= 0) s.runner.hero.setVisible(false);
}

// ---- shared verbs ----

void setGameVisible(bool visible) {
    // Writes the visibility both ways: a call with true also shows a listed object that was hidden
    // for some other reason.
    Globals& s = g();
    Collectibles& items = s.items;
    Monsters& monsters = s.monsters;
    for (Obj* o : {&monsters.outext, &items.jusic, &items.just1, &s.shop.icindi, &s.shop.ictext1, &s.shop.ictext2})
        o->setVisible(visible);
    for (Obj& o : items.platform) o.setVisible(visible);
    for (Obj& o : items.ice) o.setVisible(visible);
    for (Obj& o : items.lolli) o.setVisible(visible);
    for (Obj* o : {&monsters.monster, &monsters.monstergn, &monsters.mattack, &monsters.mgattack})
        o->setVisible(visible);
    for (Obj& o : s.runner.herattack) o.setVisible(visible);
    for (Obj& o : items.wea) o.setVisible(visible);
    s.shop.shop.setVisible(visible);
    setWorldVisible(s.world, visible);
    setHudVisible(visible);
}

// Finds the letter by its handle, so a body that is none of the current eight changes nothing. The
// soc flag lets a bouncing letter count once, so lwas reaches 8 only when eight different letters
// have landed.
void letterTouchDown(GameOver& over, const Obj& letter, const Sound& sound) {
    for (std::size_t k = 0; k < over.letters.size(); ++k) {
        if (letter != over.letters[k] || over.soc[k] != 0) continue;
        audio().play(sound, 0);
        over.lwas += 1;
        over.soc[k] = 1;
        return;
    }
}

// Leaves svar, lwas and soc as they are: the button handlers clear svar, and the full build clears
// the other two.
void removeGameOverScreen(GameOver& over) {
    over.laback.remove();
    for (Obj& o : over.lsm) o.remove();
    over.suppo.remove();
    over.butb.remove();
    over.mmn.remove();
    for (Obj& o : over.letters) o.remove();
    for (Obj& o : over.scoreLetters) o.remove();
    over.lastext1.remove();
    over.scim.remove();
    over.sccol.remove();
    for (Obj& o : over.groul) o.remove();
    for (Obj& o : over.topli) o.remove();
}

// The shelf, letters, score and floor stay on the stage with their handles, until the next build
// puts new objects into those handles.
void removeGameOverBackground(GameOver& over) {
    over.laback.remove();
    over.lsm[0].remove();
    over.butb.remove();
}

void buildGameOverBackdrop(GameOver& over) {
    over.laback = stage().newImage("laback", "background.png", 150, 230);
    over.suppo = stage().newImage("suppo", "suppo.png", 100, 90);
    over.suppo.setVisible(false);
    // Raised before the shelf gets its body, and read again by dropGameOverLetters, so one
    // screen's shelf and letters carry the same number.
    over.bodyBatch += 1;
    // In the heroines' group: one put back at kHeroBackY would stand on it for good. The letters still land on it.
    over.suppo.addBody({.type = BodyType::staticBody,
                        .friction = 0,
                        .bounce = 0,
                        .group = layer::heroinesGroup,
                        .category = layer::shelf,
                        .batch = over.bodyBatch});
    for (const Mountain& m : kMountains)
        over.lsm[m.number - 1] = stage().newImage(numberedName("lsm", m.number), m.file, m.x, kMountainsY);
}

void dropGameOverLetters(GameOver& over, Music& music) {
    for (std::size_t k = 0; k < over.letters.size(); ++k) {
        const Letter& l = kGameOverLetters[k];
        Obj& letter = over.letters[k];
        // The last screen's letter, which play again left on its shelf, is held no more.
        letter.letRest();
        letter = stage().newImage(l.handle, l.file, l.x, l.y);
        if (k == 0) resumeMenuMusic(music);
        // Each letter falls in its own column onto the shelf, through whatever hidden body is there.
        letter.addBody({.type = BodyType::dynamicBody,
                        .friction = 0,
                        .bounce = 0,
                        .category = layer::gameOverLetter,
                        .mask = layer::shelf,
                        .batch = over.bodyBatch});
    }
}

void layChocolateField(GameOver& over) {
    // These three are optionals and are empty until set, so they need their values before the
    // loops dereference them.
    over.lit = 0;
    over.qrx = kFieldStart;
    over.qry = kFieldStart;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            // Read before lit goes up, so the keys run from 0 to 168 and just fill choclas. Key
            // 13, the first of the second row, lands at x 100 + 29 * 13 = 477 and y 126.
            const int key = static_cast<int>(*over.lit);
            over.choclas[key] = stage().newImage(tableName("choclas", key), "chocolate.png", *over.qrx, *over.qry);
            *over.lit += 1;
            *over.qrx += kFieldStepX;
        }
        *over.qry += kFieldStepY;
    }
}

void buildStillGameOverPicture(GameOver& over) {
    over.laback = stage().newImage("laback", "background.png", 150, 150);
    over.lsm[0] = stage().newImage("lsm1", "mount3.png", 50, kMountainsY);
}

// ---- the scene's game over ----

void Topuy33::applyGameOverRule() {
    Globals& s = g();
    const bool alive = s.hud.health >= 1;
    setGameVisible(alive);
    if (alive) {
        s.runner.hero.setVisible(true);
        return;
    }
    // svar keeps this to one build for each game over, though the hiding above is repeated at
    // every call.
    if (s.over.svar == 0) buildGameOverScreen();
}

void Topuy33::buildGameOverScreen() {
    GameOver& over = g().over;
    switch (rules_.gameOverScreen) {
        case GameOverScreen::full: buildFullGameOverScreen(); break;
        case GameOverScreen::small:
            buildGameOverBackdrop(over);
            dropGameOverLetters(over, g().music);
            over.butb = stage().newImage("butb", "lol4.png", 200, 250);
            over.butb.setTouchListener(touch(&Topuy33::playAgain));
            break;
        case GameOverScreen::chocolateField: layChocolateField(over); break;
        case GameOverScreen::stillPicture: buildStillGameOverPicture(over); break;
    }
    // Set for every variant. The chocolate field and the still picture make no button to clear it
    // again.
    over.svar = 1;
}

void Topuy33::buildFullGameOverScreen() {
    Globals& s = g();
    GameOver& over = s.over;
    // A count of 8 left from the last screen would make stepGameOverLetters put the new letters at
    // their final height at once, without a fall.
    over.lwas = 0;
    buildGameOverBackdrop(over);
    // A flag left at 1 would keep a new letter from sounding and counting, and lwas would never
    // reach 8.
    over.soc.fill(0);
    dropGameOverLetters(over, s.music);
    for (std::size_t k = 0; k < over.scoreLetters.size(); ++k) {
        const ScoreLetter& l = kScoreLetters[k];
        over.scoreLetters[k] = stage().newImage(l.handle, l.file, l.startX, kScoreLettersY);
    }
    over.scim = stage().newImage("scim", "chocolet.png", 325, 130);
    over.sccol = stage().newImage("sccol", "chocolet.png", 357, 130);
    over.lastext1 = stage().newText("lastext1", "", 338, 132, 21);
    showCount(over.lastext1, s.hud.score);

    // The floor stands at the same places on every game-over screen: the last screen's top
    // line, which play again left, stays in sight, and the new one holds up what it held.
    over.lgx = 40;
    layGroundStrip(over.groul, "groul", over.lgx, over.lgy);
    for (Obj& segment : over.topli) segment.removeBody();
    over.lfx = 50;
    layTopLine(over.topli, "topli", over.lfx, over.lfy);

    // The listener sits on the shelf, so the event's other body is the letter. The small screen
    // sets none, so its letters land without sound or count.
    over.suppo.setCollisionListener(collision(&Topuy33::onGameOverLetterHitShelf));
    over.butb =
        makeBlinkingButton("butb", s.sheets.sheet10, s.sheets.gameOverBlink, 143, 220, touch(&Topuy33::playAgain));
    // Where the rule turns the button off, it is still made and blinks, but gets an empty
    // listener.
    over.mmn = makeBlinkingButton("mmn", s.sheets.sheet11, s.sheets.gameOverBlink, 300, 220,
                                  rules_.mainMenuButtonWorks ? touch(&Topuy33::goToMainMenu) : TouchListener{});
}

void Topuy33::onGameOverLetterHitShelf(const CollisionEvent& e) {
    // Only the start of a contact matters; its other phases are ignored.
    if (e.phase == Phase::began) letterTouchDown(g().over, e.other, g().music.ls1);
}

void Topuy33::playAgain(const TouchEvent&) {
    Globals& s = g();
    if (rules_.ads.playAgain) showInterstitial(AdSlot::A);
    resumeGameMusic(s.music);
    resetGameCounters();
    if (rules_.gameOverButtonsLayStartHearts)
        layGameStartHearts(rules_.gameStartHearts);
    else
        buildHeartRow();  // the same five shown again
    if (rules_.playAgainClearsScreen)
        removeGameOverScreen(s.over);
    else
        removeGameOverBackground(s.over);
    putHeroBack(s.runner, kHeroBackY);
    // Allows the next game over to build its screen. Health must be back to 1 or more before
    // applyGameOverRule next runs, or the screen would be built again straight away.
    s.over.svar = 0;
}

void Topuy33::goToMainMenu(const TouchEvent&) {
    Globals& s = g();
    resumeMenuMusic(s.music);
    resetGameCounters();
    if (rules_.gameOverButtonsLayStartHearts) layGameStartHearts(rules_.gameStartHearts);
    // Unlike playAgain, this clears the whole screen whatever playAgainClearsScreen says, so
    // nothing of it stays behind the first screen.
    removeGameOverScreen(s.over);
    putHeroBack(s.runner, kHeroBackY);
    s.over.svar = 0;
    s.screens.wincon = kFirstScreen;
    buildFirstScreen();
    parkPlatformsOffPlay();
    if (rules_.tutorial.mainMenuResets) resetTutorialRun(s.stepsz, s.runnerz);
}

}  // namespace bw
