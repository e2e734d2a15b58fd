// The parked-platform versions: silent, with the start screen, the platforms parked only while
// the tutorial runs and the high tutorial jump. Their tutorial's bodies never meet the game's, so
// a platform left where a game ended cannot strand the tutorial heroine. They differ in the
// heroines' start heights, the pin at the top of every frame and whether tutorial apples expire.
#include "versions/versions.h"

namespace bw {
namespace {

struct ParkedVersion {
    const char* name;
    double tutorialStartY;
    double gameStartHeroY;
    bool pinHeroinesEachFrame;
    bool tutorialApplesExpire;
};
constexpr ParkedVersion kParkedVersions[] = {
    {"topuy22", 56, 56, false, false},
    {"topuy23", 56, 56, true, false},
    {"topuy24", 56, 56, true, true},
    {"topuy25", 160, 156, true, true},
};

GameRules parked(const ParkedVersion& v) {
    GameRules r = silent();
    r.firstScreen = FirstScreen::startScreen;
    r.platformParking = PlatformParking::atTutorialOnly;
    r.tutorial = highJumpTutorial(v.tutorialStartY);
    r.tutorial.applesExpire = v.tutorialApplesExpire;
    r.gameStartHeroY = v.gameStartHeroY;
    r.pinHeroinesEachFrame = v.pinHeroinesEachFrame;
    r.tutorialBodiesApart = true;
    return r;
}

}  // namespace

void registerParkedVersions() {
    for (const ParkedVersion& v : kParkedVersions) registerVersion(v.name, parked(v));
}

}  // namespace bw
