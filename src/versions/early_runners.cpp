// The early runners, one row a scene: the reference's game on its own from the first frame.
// topuy1 clears the whole game-over screen on play again, topuy2's main menu enters the title
// scene; exrsv is silent with a smaller screen; chagainscene and lastrial end for good.
#include "versions/early_runners.h"

#include "versions/versions.h"

namespace bw {
namespace {

struct Row {
    const char* name;
    bool ceilingClamp;
    bool letterSound;
    bool creationNeedsHealth;
    double iceCreamsAtLoad;
    GameOverScreen gameOverScreen;
    bool playAgainClearsScreen;
    bool mainMenuButtonWorks;
};

constexpr Row kRows[] = {
    {"topuy", true, true, true, 0, GameOverScreen::full, false, false},
    {"topuy1", true, true, true, 0, GameOverScreen::full, true, false},
    {"topuy2", true, true, true, 0, GameOverScreen::full, true, true},
    {"exrsv", false, false, true, 0, GameOverScreen::small, false, false},
    {"chagainscene", false, false, false, 2, GameOverScreen::chocolateField, false, false},
    {"lastrial", false, false, true, 2, GameOverScreen::stillPicture, false, false},
};

GameRules rulesOf(const Row& row) {
    GameRules r = earlyRunnerRules();
    r.ceilingClamp = row.ceilingClamp;
    r.letterSound = row.letterSound;
    r.creationNeedsHealth = row.creationNeedsHealth;
    r.iceCreamsAtLoad = row.iceCreamsAtLoad;
    r.gameOverScreen = row.gameOverScreen;
    r.playAgainClearsScreen = row.playAgainClearsScreen;
    r.mainMenuButtonWorks = row.mainMenuButtonWorks;
    return r;
}

}  // namespace

GameRules earlyRunnerRules() {
    GameRules r = silent();
    r.gameFromLoad = true;
    r.gameHandlersTestState = false;
    r.contactStateTest = ContactStateTest::none;
    r.loadHeartRowStep = 23;
    r.gameStartHearts = GameStartHearts::layOver;
    r.gameOverButtonsLayStartHearts = true;
    r.gameFramesApplyHeartRule = false;
    r.gameFramesParkTutorialHeroine = false;
    r.tutorial.applesExpire = false;
    r.firstMonsterHurts = true;
    return r;
}

void EarlyRunner::goToMainMenu(const TouchEvent& e) {
    scenes().enter("firle");
    playAgain(e);
}

void registerEarlyRunners() {
    for (const Row& row : kRows) {
        const std::string name = row.name;
        const GameRules rules = rulesOf(row);
        SceneManager::registerScene(name, [name, rules] { return std::make_unique<EarlyRunner>(name, rules); });
    }
}

}  // namespace bw
