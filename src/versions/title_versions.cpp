// The title versions: no advertisements and no music; topuy26 and topuy27 throw by the older
// rule, topuy26 keeps the older tutorial constants and topuy28 zooms its title in.
#include "versions/versions.h"

namespace bw {
namespace {

GameRules topuy27() {
    GameRules r = silent();
    r.secondThrow = SecondThrow::displace;
    return r;
}

GameRules topuy26() {
    GameRules r = topuy27();
    r.tutorial = highJumpTutorial(160);
    return r;
}

GameRules topuy28() {
    GameRules r = silent();
    r.titleZoom = true;
    return r;
}

}  // namespace

void registerTitleVersions() {
    registerVersion("topuy28", topuy28());
    registerVersion("topuy27", topuy27());
    registerVersion("topuy26", topuy26());
}

}  // namespace bw
