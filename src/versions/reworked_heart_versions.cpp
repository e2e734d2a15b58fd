// The reworked-heart versions: the start-screen tutorial with the older second throw, told apart
// by their heart rows and by where the game heroine waits during the tutorial.
#include "versions/versions.h"

namespace bw {
namespace {

struct ReworkedHearts {
    const char* name;
    bool heartRowFromLoad;  // laid 500 apart at load, hidden in the tutorial, laid over at each start
    bool gameFramesApplyHeartRule;
    HeroineWait gameHeroineInTutorial;
};
constexpr ReworkedHearts kReworkedHearts[] = {
    {"topuy18", true, false, HeroineWait::droppedBelow},
    {"topuy19", true, true, HeroineWait::droppedBelow},
    {"topuy20", false, true, HeroineWait::droppedBelow},
    {"topuy21", false, true, HeroineWait::heldAtTop},
};

GameRules reworkedHearts(const ReworkedHearts& v) {
    GameRules r = startScreenTutorial();
    r.secondThrow = SecondThrow::displace;
    r.gameFramesApplyHeartRule = v.gameFramesApplyHeartRule;
    r.tutorial.gameHeroineWaits = v.gameHeroineInTutorial;
    if (v.heartRowFromLoad) {
        r.loadHeartRowStep = 500;
        r.firstMonsterHurts = true;
        r.startTutorialRemovesRow = false;
        r.tutorialFramesHideRow = true;
        r.gameStartHearts = GameStartHearts::showThenLayOver;
    }
    return r;
}

}  // namespace

void registerReworkedHeartVersions() {
    for (const ReworkedHearts& v : kReworkedHearts) registerVersion(v.name, reworkedHearts(v));
}

}  // namespace bw
