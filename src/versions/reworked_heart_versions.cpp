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
    using enum HeroineWait;
    // clang-format off
    const Row rows[] = {
        //          heart row  game frames apply  game heroine
        // name     from load  the heart rule     in the tutorial
        {"topuy18", true,      false,             droppedBelow},
        {"topuy19", true,      true,              droppedBelow},
        {"topuy20", false,     true,              droppedBelow},
        {"topuy21", false,     true,              heldAtTop},
    };
    // clang-format on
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
