// The early runners, one row a scene: the reference's game on its own from the first frame.
// topuy1 clears the whole game-over screen on play again, topuy2's main menu enters the title
// scene; exrsv has no letter sound and a smaller screen; chagainscene and lastrial end for good,
// and in lastrial a dead heroine's swipe with an apple in flight still spends the touch's throw.
#include "versions/early_runners.h"

#include <memory>
#include <string>

#include "versions/versions.h"

namespace bw {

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
    struct Row {
        const char* name;
        bool ceilingClamp;
        bool letterSound;
        bool creationNeedsHealth;
        double iceCreamsAtLoad;
        GameOverScreen gameOverScreen;
        bool playAgainClearsScreen;
        bool mainMenuButtonWorks;
        bool secondSlotNeedsHealth;
    };
    using enum GameOverScreen;
    // clang-format off
    const Row rows[] = {
        //               ceiling letter creation      ice creams  game-over       play again  main-menu     second slot
        // name          clamp   sound  needs health  at load     screen          clears all  button works  needs health
        {"topuy",        true,   true,  true,         0,          full,           false,      false,        true},
        {"topuy1",       true,   true,  true,         0,          full,           true,       false,        true},
        {"topuy2",       true,   true,  true,         0,          full,           true,       true,         true},
        {"exrsv",        false,  false, true,         0,          small,          false,      false,        true},
        {"chagainscene", false,  false, false,        2,          chocolateField, false,      false,        true},
        {"lastrial",     false,  false, true,         2,          stillPicture,   false,      false,        false},
    };
    // clang-format on
    for (const Row& row : rows) {
        GameRules r = earlyRunnerRules();
        r.ceilingClamp = row.ceilingClamp;
        r.letterSound = row.letterSound;
        r.creationNeedsHealth = row.creationNeedsHealth;
        r.iceCreamsAtLoad = row.iceCreamsAtLoad;
        r.gameOverScreen = row.gameOverScreen;
        r.playAgainClearsScreen = row.playAgainClearsScreen;
        r.mainMenuButtonWorks = row.mainMenuButtonWorks;
        r.secondSlotNeedsHealth = row.secondSlotNeedsHealth;
        const std::string name = row.name;
        SceneManager::registerScene(name, [name, r] { return std::make_unique<EarlyRunner>(name, r); });
    }
}

}  // namespace bw
