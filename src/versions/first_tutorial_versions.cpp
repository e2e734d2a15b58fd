// The first tutorial versions: the older second throw, and the tutorial removed at play, its
// clouds kept standing in topuy3 and topuy4, its uncaught apples left where they lie. topuy3's
// game acts on every screen; in topuy4 and topuy5 only the contacts' damage does.
#include "versions/versions.h"

namespace bw {

void registerFirstTutorialVersions() {
    struct Row {
        const char* name;
        TutorialAtPlay atPlay;
        bool gameHandlersTestState;
        ContactStateTest contacts;
    };
    const Row rows[] = {
        {"topuy3", TutorialAtPlay::removeButClouds, false, ContactStateTest::none},
        {"topuy4", TutorialAtPlay::removeButClouds, true, ContactStateTest::ouchTextOnly},
        {"topuy5", TutorialAtPlay::remove, true, ContactStateTest::ouchTextOnly},
    };
    for (const Row& row : rows) {
        GameRules r = playedOutTutorial(row.atPlay);
        r.secondThrow = SecondThrow::displace;
        r.gameHandlersTestState = row.gameHandlersTestState;
        r.contactStateTest = row.contacts;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
