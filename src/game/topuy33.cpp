#include "game/topuy33.h"

#include "game/names.h"

namespace bw {

Topuy33::Topuy33(std::string name, GameRules rules) : Scene(std::move(name)), rules_(rules) {}

void Topuy33::load() {
    Globals& s = g();
    physics().start(0, 6);
    buildWorldLayers(s.world);
    buildPlatformsAndCollectibles();
    buildFirstIceCreams();
    loadSounds();
    buildGroundStrip(s.world);
    buildTopLine(s.world);
    makeGameSheets(s.sheets);
    buildHud();
    buildHero();
    buildFirstMonster();
    makeContinueSheet(s.sheets);
    s.screens.wincon = 0;
    buildWorldLayers(s.worldz);
    buildGroundStrip(s.worldz);
    buildTopLine(s.worldz);
    makeMenuSheets(s.sheets);
    buildTutorialHero();
    makeFirstTutorialText(s.runnerz.hero.y() - 120);
    buildStory();
    buildTitle();
    if (rules_.leaderboardOnAndroid && engine().device.platformName() == "Android") engine().games.show("leaderboards");
    lowerPlatforms();
    registerListeners();
    startLoadTimers();
}

void Topuy33::registerListeners() {
    Globals& s = g();
    s.runner.hero.setCollisionListener(collision(&Topuy33::onHeroCollision));
    s.runner.hero.setTouchListener(touch(&Topuy33::onHeroTap));
    s.runnerz.hero.setTouchListener(touch(&Topuy33::onTutorialHeroTap));
    input().addScreenTouchListener(touch(&Topuy33::onTutorialSwipe));
    input().addFrameListener(timer(&Topuy33::gameLoop));
    input().addScreenTouchListener(touch(&Topuy33::onSwipe));
}

void Topuy33::startLoadTimers() {
    timers().after(200, 0, timer(&Topuy33::blinkPanel));
    timers().after(12000, 0, timer(&Topuy33::spawnPurpleMonster));
    timers().after(12000, 0, timer(&Topuy33::spawnGreenMonster));
    timers().after(11000, 0, timer(&Topuy33::spawnIceCreams));
    timers().after(10000, 1, timer(&Topuy33::removeIceCreams));
    timers().after(7000, 0, timer(&Topuy33::dropAppleWave));
    timers().after(30000, 0, timer(&Topuy33::spawnShop));
}

void Topuy33::gameLoop() {
    Globals& s = g();
    if (rules_.titleZoom) zoomTitle(s.screens);
    s.runner.hero.setX(kHeroColumn);
    s.runnerz.hero.setX(kHeroColumn);
    if (s.screens.wincon == 2)
        tutorialFrame();
    else if (s.screens.wincon == 3)
        gameFrame();
}

void Topuy33::tutorialFrame() {
    Globals& s = g();
    holdHeroAtTop(s.runner);
    showTutorialWorld();
    if (s.steps.ovalcz != 0) return;
    nextButtonTests();
    scrollWorld(s.worldz, s.runnerz.mava);
    moveTutorialApples(s.runnerz.mava);
    heroFloorTest(s.runnerz);
    turnUpright(s.runnerz);
}

void Topuy33::gameFrame() {
    Globals& s = g();
    const double mava = s.runner.mava;
    removeLeftoverTutorialApples();
    applyHeartRule();
    parkTutorialHero();
    clampHeroCeiling(s.runner);
    stepGameOverLetters();
    applyGameOverRule();
    stepOuchText(mava);
    stepIcePopup(mava);
    stepDeliveryIndicator(mava);
    hideHeroAtGameOver();
    heroFloorTest(s.runner);
    bobIceCreams();
    recyclePlatforms();
    tiePlatformItems();
    turnUpright(s.runner);
    uprightMonsters();
    s.runner.hero.setX(kHeroColumn);
    moveWorldLayers(s.world, mava);
    moveMonsters(mava);
    moveShop(mava);
    moveCollectibles(mava);
    flyThrownApples(s.runner);
    replaceWorldGroups(s.world);
    monsterHops();
    removePassedMonster();
}

}  // namespace bw
