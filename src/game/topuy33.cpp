/*
 * Builds the scene and drives it frame by frame. load makes the world, the sheets, the HUD and the
 * actors, adds the tutorial and menu screens unless the rules start the game at once, and finally
 * connects listeners and timers. After that gameLoop picks tutorialFrame or gameFrame by wincon,
 * while the timers spawn things on their own and have to ask spawnersAct or its parts whether they
 * may. The GameRules given to the constructor decide which optional steps run; the changing state
 * sits in the globals reached through g().
 */
#include "game/topuy33.h"

#include "game/names.h"

namespace bw {

// tutorial_ is built from rules_, directly and through tutorialLayer(), so rules_ has to be
// declared before it in the class: members are initialised in declaration order, whatever the
// order written here.
Topuy33::Topuy33(std::string name, GameRules rules)
    : Scene(std::move(name)),
      rules_(rules),
      tutorial_(rules_.tutorial, tutorialLayer(),
                {.play = touch(&Topuy33::startGame),
                 .stepsAgain = touch(&Topuy33::restartTutorialSteps),
                 .storyAgain = touch(&Topuy33::showStoryAgain)}) {}

void Topuy33::load() {
    Globals& s = g();
    physics().start(0, 6);
    buildWorldLayers(s.world);
    buildPlatformsAndCollectibles();
    buildFirstIceCreams();
    setGameLoadValues(rules_.iceCreamsAtLoad);
    loadSounds();
    buildGroundStrip(s.world);
    buildTopLine(s.world);
    makeGameSheets(s.sheets);
    buildHud();
    buildLoadHearts();
    buildHero();
    buildFirstMonster();
    if (!rules_.gameFromLoad) buildTutorialAndScreens();
    // Comes after the heroines are built, because the listeners are attached to their objects.
    registerListeners();
    startLoadTimers();
}

void Topuy33::buildTutorialAndScreens() {
    Globals& s = g();
    makeContinueSheet(s.sheets);
    s.screens.wincon = kFirstScreen;
    buildWorldLayers(s.worldz);
    buildGroundStrip(s.worldz);
    buildTopLine(s.worldz, tutorialLayer());
    makeMenuSheets(s.sheets);
    tutorial_.makeHeroine();  // step 16
    // Placed 120 above the tutorial heroine, so she has to exist before her y is read.
    makeFirstTutorialText(s.stepsz, s.runnerz, FirstTextMaking::anew, s.runnerz.hero.y() - 120);
    buildStory();
    buildFirstScreen();
    if (rules_.leaderboardOnAndroid && engine().device.platformName() == "Android") engine().games.show("leaderboards");
    parkPlatformsOffPlay();
}

void Topuy33::registerListeners() {
    Globals& s = g();
    s.runner.hero.setCollisionListener(collision(&Topuy33::onHeroCollision));
    s.runner.hero.setTouchListener(touch(&Topuy33::onHeroTap));
    if (!rules_.gameFromLoad) tutorial_.registerListeners();  // the tap on heroz, then the tutorial's swipe
    input().addFrameListener(timer(&Topuy33::gameLoop));
    input().addScreenTouchListener(touch(&Topuy33::onSwipe));
}

void Topuy33::startLoadTimers() {
    if (!rules_.gameFromLoad) tutorial_.startPanelBlink();
    startMonsterAndIceCreamTimers();
    timers().after(7000, 0, timer(&Topuy33::dropAppleWave));
    timers().after(30000, 0, timer(&Topuy33::spawnShop));
}

void Topuy33::startMonsterAndIceCreamTimers() {
    timers().after(12000, 0, timer(&Topuy33::spawnPurpleMonster));
    timers().after(12000, 0, timer(&Topuy33::spawnGreenMonster));
    timers().after(11000, 0, timer(&Topuy33::spawnIceCreams));
    // Fires once, 1000 before the first tick of spawnIceCreams, so it comes between the load's ice
    // creams and the first new ones.
    timers().after(10000, 1, timer(&Topuy33::removeIceCreams));
}

layer::Membership Topuy33::tutorialLayer() const {
    return rules_.tutorialBodiesApart ? layer::tutorialOnly : layer::Membership{};
}

void Topuy33::parkPlatformsOffPlay() {
    if (rules_.platformParking == PlatformParking::atLoadTutorialAndMainMenu) lowerPlatforms();
}

// Without the rule the handlers act on every screen; with it only during the game.
bool Topuy33::gameHandlersAct() const { return !rules_.gameHandlersTestState || inGame(); }

// Where the rule is set, health 0 stops creation, while 1 still allows it.
bool Topuy33::creationAllowed() const { return !rules_.creationNeedsHealth || g().hud.health >= 1; }

bool Topuy33::spawnersAct() const { return gameHandlersAct() && creationAllowed(); }

void Topuy33::standUprightInColumn() {
    Runner& r = g().runner;
    turnUpright(r);
    uprightMonsters();
    r.hero.setX(kHeroColumn);
}

void Topuy33::gameLoop() {
    // Such a scene has no screens to choose between, so wincon is not consulted.
    if (rules_.gameFromLoad) return gameFrame();
    Globals& s = g();
    if (rules_.titleZoom) zoomTitle(s.screens);
    if (rules_.pinHeroinesEachFrame) {
        s.runner.hero.setX(kHeroColumn);
        s.runnerz.hero.setX(kHeroColumn);
    }
    // On the first screen and the story neither frame runs, so the world stands still there.
    if (s.screens.wincon == kTutorialScreen)
        tutorialFrame();
    else if (inGame())
        gameFrame();
}

void Topuy33::tutorialFrame() {
    Globals& s = g();
    if (rules_.tutorialFramesHideRow) setHeartRowVisible(false);
    if (rules_.tutorial.gameHeroineWaits == HeroineWait::heldAtTop) holdHeroAtTop(s.runner);
    showTutorialWorld();
    tutorial_.runSteps();
}

void Topuy33::gameFrame() {
    Globals& s = g();
    // Read once, so the calls given it move by the same distance even if the speed changes during
    // the frame.
    const double mava = s.runner.mava;
    if (rules_.tutorial.applesExpire) tutorial_.removeApples();
    if (rules_.gameFramesApplyHeartRule) applyHeartRule();
    if (rules_.gameFramesParkTutorialHeroine) parkTutorialHero();
    if (rules_.countsGameFrames) s.screens.tvl += 1;
    showLivesNumber();
    if (rules_.ceilingClamp) clampHeroCeiling(s.runner);
    stepGameOverLetters();
    applyGameOverRule();
    stepOuchText(mava);
    stepIcePopup(mava);
    stepDeliveryIndicator(mava);
    hideHeroAtGameOver();
    heroFloorTest(s.runner);
    bobIceCreams();
    recyclePlatforms(rules_.highestPlatform);
    tiePlatformItems();
    standUprightInColumn();
    moveWorldLayers(s.world, mava);
    moveMonsters(mava);
    // Runs after stepDeliveryIndicator, so an indicator made by a delivery here takes its first
    // step in the next frame.
    moveShop(mava);
    moveCollectibles(mava);
    flyThrownApples(s.runner);
    replaceWorldGroups(s.world);
    monsterHops();
    removePassedMonster();
}

}  // namespace bw
