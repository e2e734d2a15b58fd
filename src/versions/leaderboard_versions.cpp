// The leaderboard versions: the reference, asking for the leaderboard view while loading on Android.
#include "versions/versions.h"

namespace bw {

void registerLeaderboardVersions() {
    GameRules r;
    r.leaderboardOnAndroid = true;
    registerVersion("topuy34", r);
    registerVersion("topuy35", r);
}

}  // namespace bw
