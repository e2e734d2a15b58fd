// The replayable-steps versions: a load-time monster that hurts, the older second throw, every
// tutorial frame hiding the hearts, and four ways of entering and replaying the tutorial.
#include "versions/versions.h"

namespace bw {

void registerReplayVersions() {
    constexpr WhenToRun always = WhenToRun::always, afterAGame = WhenToRun::afterAGame, never = WhenToRun::never;
    constexpr FirstTextMaking anew = FirstTextMaking::anew, whenMissing = FirstTextMaking::whenMissing;
    struct Row {
        const char* name;
        TutorialEntry entry;
    };
    const Row rows[] = {
        {"topuy14", {.runs = afterAGame, .text = anew, .removesLaterNextButtons = false, .replayMakesText = never}},
        {"topuy15",
         {.runs = afterAGame, .text = anew, .removesLaterNextButtons = false, .replayMakesText = afterAGame}},
        {"topuy16", {.runs = always, .text = whenMissing, .removesLaterNextButtons = false, .replayMakesText = always}},
        {"topuy17", {.runs = always, .text = whenMissing, .removesLaterNextButtons = true, .replayMakesText = always}},
    };
    for (const Row& row : rows) {
        GameRules r = heartRowTutorial();
        r.secondThrow = SecondThrow::displace;
        r.tutorialFramesHideRow = true;
        r.firstMonsterHurts = true;
        r.tutorial.entry = row.entry;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
