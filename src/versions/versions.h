#pragma once
// Versions of the game scene that differ from the reference only in their GameRules.
#include <string>

#include "game/game_rules.h"

namespace bw {

void registerVersion(const std::string& name, const GameRules& rules);
// The reference without any advertisement, from which most versions start.
GameRules withoutAds();
void registerLeaderboardVersions();
void registerLateVersions();
void registerTitleVersions();
// Every version of the game scene, by name.
void registerVersionScenes();

}  // namespace bw
