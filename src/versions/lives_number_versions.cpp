// The lives-number versions: the tutorial removed for good at play with its leftover apples, a
// drop that takes the apples still lying first, and every new heart row laid over the old images.
// topuy6 and topuy8 show health as a number in the row; topuy7's monsters and attacks wait for
// the game only with the heroine.
#include <optional>

#include "versions/versions.h"

namespace bw {

void registerLivesNumberVersions() {
    struct Row {
        const char* name;
        double loadRowStep;
        bool loadRowShowsFirstOnly;
        std::optional<Place> livesNumberAt;
        ContactStateTest contacts;
    };
    using enum ContactStateTest;
    // clang-format off
    const Row rows[] = {
        //         load row  load row shows  lives number     contact rules
        // name    step      first only      at               that test state
        {"topuy6", 23,       true,           Place{417, 10},  everyRule},
        {"topuy7", 23,       false,          std::nullopt,    heroineRuleOnly},
        {"topuy8", 500,      true,           Place{400, 10},  everyRule},
        {"topuy9", 500,      false,          std::nullopt,    everyRule},
    };
    // clang-format on
    for (const Row& row : rows) {
        GameRules r = playedOutTutorial(TutorialAtPlay::remove);
        r.tutorial.applesGoAtPlay = true;
        r.tutorial.dropRemovesOldApples = true;
        r.gameStartHearts = GameStartHearts::layOver;
        r.loadHeartRowStep = row.loadRowStep;
        r.loadRowShowsFirstOnly = row.loadRowShowsFirstOnly;
        r.livesNumberAt = row.livesNumberAt;
        r.contactStateTest = row.contacts;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
