// The reworked-heart versions: the start-screen tutorial with the older second throw, told apart
// by their heart rows and by where the game heroine waits during the tutorial.
#include "versions/versions.h"

namespace bw {

void registerReworkedHeartVersions() {
    struct Row {
        const char* name;
        bool heartRowFromLoad;  // laid 500 apart at load, hidden in the tutorial, laid over at each start
        bool gameFramesApplyHeartRule;
        HeroineWait gameHeroineInTutorial;
    };
    const Row rows[] = {
        {"topuy18", true, false, HeroineWait::droppedBelow},
        {"topuy19", true, true, HeroineWait::droppedBelow},
        {"topuy20", false, true, HeroineWait::droppedBelow},
        {"topuy21", false, true, HeroineWait::heldAtTop},
    };
    for (const Row& row : rows) {
        GameRules r = startScreenTutorial();
        r.secondThrow = SecondThrow::displace;
        r.gameFramesApplyHeartRule = row.gameFramesApplyHeartRule;
        r.tutorial.gameHeroineWaits = row.gameHeroineInTutorial;
        if (row.heartRowFromLoad) {
            r.loadHeartRowStep = 500;
            r.firstMonsterHurts = true;
            r.startTutorialRemovesRow = false;
            r.tutorialFramesHideRow = true;
            r.gameStartHearts = GameStartHearts::showThenLayOver;
        }
        registerVersion(row.name, r);
    }
}

}  // namespace bw
