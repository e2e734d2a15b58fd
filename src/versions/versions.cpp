/*
 * Builds rule sets in layers: a base function takes the set of the base before it and overwrites
 * some fields. A change in a lower layer therefore reaches the layers above it unless they set the
 * same field again. Finished sets go to registerVersion, which stores a factory under the scene's
 * name, and registerVersionScenes runs the families' registrations.
 */
#include "versions/versions.h"

#include "game/topuy33.h"

namespace bw {

void registerVersion(const std::string& name, const GameRules& rules) {
    // Both captures are copies, because callers pass a rule set local to a loop or function that
    // is gone when the factory runs.
    SceneManager::registerScene(name, [name, rules] { return std::make_unique<Topuy33>(name, rules); });
}

GameRules withoutAds() {
    GameRules r;
    r.ads = AdSites::none();
    return r;
}

GameRules silent() {
    GameRules r = withoutAds();
    r.music = false;
    return r;
}

TutorialRules highJumpTutorial(double startY) {
    TutorialRules t;
    t.jumpRise = 135;
    t.startY = startY;
    t.platformLifts = false;
    return t;
}

GameRules startScreenTutorial() {
    GameRules r = silent();
    r.firstScreen = FirstScreen::startScreen;
    r.platformParking = PlatformParking::never;
    r.gameStartHeroY = 56;
    r.pinHeroinesEachFrame = false;
    // Replaces the whole tutorial block, so the single tutorial fields must be set after it.
    r.tutorial = highJumpTutorial(56);
    r.tutorial.gameHeroineWaits = HeroineWait::droppedBelow;
    r.tutorial.applesExpire = false;
    r.tutorialBodiesApart = true;
    return r;
}

GameRules heartRowTutorial() {
    GameRules r = startScreenTutorial();
    r.loadHeartRowStep = 500;
    r.startTutorialRemovesRow = false;
    r.gameOverButtonsLayStartHearts = true;
    r.gameFramesApplyHeartRule = false;
    return r;
}

GameRules playedOutTutorial(TutorialAtPlay atPlay) {
    GameRules r = heartRowTutorial();
    r.loadHeartRowStep = 23;
    r.tutorial.gameHeroineWaits = HeroineWait::leftAlone;
    r.firstMonsterHurts = true;
    r.countsGameFrames = false;
    // Assigns a whole new entry block: fields not named here take their defaults again.
    r.tutorial.entry = {.runs = WhenToRun::never, .replayMakesText = WhenToRun::never};
    r.tutorial.frameMakesFirstText = FirstTextMaking::anew;
    r.tutorial.storyClearsSteps = false;
    r.tutorial.atPlay = atPlay;
    r.tutorial.mainMenuResets = false;
    return r;
}

void registerVersionScenes() {
    registerLeaderboardVersions();
    registerLateVersions();
    registerTitleVersions();
    registerParkedVersions();
    registerReworkedHeartVersions();
    registerReplayVersions();
    registerKeptWorldVersions();
    registerEarlyRunners();
    registerPrototypes();
    registerLivesNumberVersions();
    registerFirstTutorialVersions();
}

}  // namespace bw
