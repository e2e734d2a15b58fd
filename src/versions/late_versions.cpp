// The late versions: the reference with fewer advertisements; topuy30 throws by the older rule.
#include "versions/versions.h"

namespace bw {
namespace {

GameRules topuy30() {
    GameRules r = withoutAds();
    r.secondThrow = SecondThrow::displace;
    return r;
}

GameRules topuy32() {
    GameRules r;
    r.ads.continueToTutorial = false;
    return r;
}

}  // namespace

void registerLateVersions() {
    registerVersion("topuy32", topuy32());
    registerVersion("topuy31", withoutAds());
    registerVersion("topuy30", topuy30());
    registerVersion("topuy29", withoutAds());
}

}  // namespace bw
