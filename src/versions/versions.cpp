#include "versions/versions.h"

#include "game/topuy33.h"

namespace bw {

void registerVersion(const std::string& name, const GameRules& rules) {
    SceneManager::registerScene(name, [name, rules] { return std::make_unique<Topuy33>(name, rules); });
}

GameRules withoutAds() {
    GameRules r;
    r.ads = AdSites::none();
    return r;
}

void registerVersionScenes() {
    registerLeaderboardVersions();
    registerLateVersions();
    registerTitleVersions();
}

}  // namespace bw
