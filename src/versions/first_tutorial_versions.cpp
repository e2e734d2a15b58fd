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
    using enum TutorialAtPlay;
    using enum ContactStateTest;
    // clang-format off
    const Row rows[] = {
        //         tutorial at play  game handlers  contact rules
        // name    (atPlay)          test state     that test state
        {"topuy3", removeButClouds,  false,         none},
        {"topuy4", removeButClouds,  true,          ouchTextOnly},
        {"topuy5", remove,           true,          ouchTextOnly},
    };
    // clang-format on
    for (const Row& row : rows) {
        GameRules r = playedOutTutorial(row.atPlay);
        r.secondThrow = SecondThrow::displace;
        r.gameHandlersTestState = row.gameHandlersTestState;
        r.contactStateTest = row.contacts;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
