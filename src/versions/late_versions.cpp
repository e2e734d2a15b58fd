// The late versions: the reference with fewer advertisements; topuy30 throws by the older rule.
#include "versions/versions.h"

namespace bw {

void registerLateVersions() {
    struct Row {
        const char* name;
        AdSites ads;
        SecondThrow secondThrow = SecondThrow::whenSlotFree;
    };
    const Row rows[] = {
        {.name = "topuy32", .ads = {.continueToTutorial = false}},
        {.name = "topuy31", .ads = AdSites::none()},
        {.name = "topuy30", .ads = AdSites::none(), .secondThrow = SecondThrow::displace},
        {.name = "topuy29", .ads = AdSites::none()},
    };
    for (const Row& row : rows) {
        GameRules r;
        r.ads = row.ads;
        r.secondThrow = row.secondThrow;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
