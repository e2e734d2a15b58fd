// The kept-world versions: the tutorial world hidden during the game and entered again after it,
// the first text made again by the frame after a replay, and four sets of re-entry rules.
#include "versions/versions.h"

namespace bw {

void registerKeptWorldVersions() {
    struct Row {
        const char* name;
        bool storyClearsSteps;
        JumpStepAtEntry jumpStep;  // at an entry after a game
        double textY;              // of the first text made at an entry after a game
        bool tutorialFramesHideRow;
    };
    using enum JumpStepAtEntry;
    // clang-format off
    const Row rows[] = {
        //          story clears  jump step   first text  tutorial frames
        // name     steps         at entry    y           hide the row
        {"topuy10", false,        untouched,  30,         false},
        {"topuy11", true,         done,       30,         false},
        {"topuy12", true,         done,       30,         false},
        {"topuy13", true,         cleared,    90,         true},
    };
    // clang-format on
    for (const Row& row : rows) {
        GameRules r = heartRowTutorial();
        r.tutorialFramesHideRow = row.tutorialFramesHideRow;
        r.tutorial.entry = {.runs = WhenToRun::afterAGame,
                            .text = FirstTextMaking::anew,
                            .textY = row.textY,
                            .removesLaterNextButtons = false,
                            .jumpStep = row.jumpStep,
                            .replayMakesText = WhenToRun::never};
        r.tutorial.frameMakesFirstText = FirstTextMaking::whenMissing;
        r.tutorial.storyClearsSteps = row.storyClearsSteps;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
