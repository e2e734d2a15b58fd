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
    if (rules_.loadHeartRowStep) layHeartRow(*rules_.loadHeartRowStep);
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
    buildFirstScreen();
    if (rules_.leaderboardOnAndroid && engine().device.platformName() == "Android") engine().games.show("leaderboards");
    parkPlatformsOffPlay();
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

void Topuy33::parkPlatformsOffPlay() {
    if (rules_.platformParking == PlatformParking::atLoadTutorialAndMainMenu) lowerPlatforms();
}

void Topuy33::gameLoop() {
    Globals& s = g();
    if (rules_.titleZoom) zoomTitle(s.screens);
    if (rules_.pinHeroinesEachFrame) {
        s.runner.hero.setX(kHeroColumn);
        s.runnerz.hero.setX(kHeroColumn);
    }
    if (s.screens.wincon == 2)
        tutorialFrame();
    else if (s.screens.wincon == 3)
        gameFrame();
}

void Topuy33::tutorialFrame() {
    Globals& s = g();
    if (rules_.tutorialFramesHideRow) setHeartRowVisible(false);
    if (rules_.gameHeroineInTutorial == HeroineWait::heldAtTop) holdHeroAtTop(s.runner);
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
    if (rules_.tutorial.applesExpire) removeLeftoverTutorialApples();
    if (rules_.gameFramesApplyHeartRule) applyHeartRule();
    parkTutorialHero();
    s.screens.tvl += 1;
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
