// The title versions: no advertisements and no music; topuy26 and topuy27 throw by the older
// rule, topuy26 keeps the older tutorial constants and topuy28 zooms its title in.
#include "versions/versions.h"

namespace bw {

void registerTitleVersions() {
    struct Row {
        const char* name;
        SecondThrow secondThrow = SecondThrow::whenSlotFree;
        TutorialRules tutorial = {};
        bool titleZoom = false;
    };
    const Row rows[] = {
        {.name = "topuy28", .titleZoom = true},
        {.name = "topuy27", .secondThrow = SecondThrow::displace},
        {.name = "topuy26", .secondThrow = SecondThrow::displace, .tutorial = highJumpTutorial(160)},
    };
    for (const Row& row : rows) {
        GameRules r = silent();
        r.secondThrow = row.secondThrow;
        r.tutorial = row.tutorial;
        r.titleZoom = row.titleZoom;
        registerVersion(row.name, r);
    }
}

}  // namespace bw
