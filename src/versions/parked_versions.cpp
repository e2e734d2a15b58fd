// The parked-platform versions: silent, with the start screen, the platforms parked only while
// the tutorial runs and the high tutorial jump. Their tutorial's bodies never meet the game's, so
// a platform left where a game ended cannot strand the tutorial heroine. They differ in the
// heroines' start heights, the pin at the top of every frame and whether tutorial apples expire.
#include "versions/versions.h"

namespace bw {

void registerParkedVersions() {
    struct Row {
        const char* name;
        double tutorialStartY;
        double gameStartHeroY;
        bool pinHeroinesEachFrame;
        bool tutorialApplesExpire;
    };
    // clang-format off
    const Row rows[] = {
        //          tutorial  game heroine  pin heroines  tutorial
        // name     start y   start y       each frame    apples expire
        {"topuy22", 56,       56,           false,        false},
        {"topuy23", 56,       56,           true,         false},
        {"topuy24", 56,       56,           true,         true},
        {"topuy25", 160,      156,          true,         true},
    };
    // clang-format on
    for (const Row& row : rows) {
        GameRules r = silent();
        r.firstScreen = FirstScreen::startScreen;
        r.platformParking = PlatformParking::atTutorialOnly;
        r.tutorial = highJumpTutorial(row.tutorialStartY);
        r.tutorial.applesExpire = row.tutorialApplesExpire;
        r.gameStartHeroY = row.gameStartHeroY;
        r.pinHeroinesEachFrame = row.pinHeroinesEachFrame;
        r.tutorialBodiesApart = true;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
