#pragma once
// Versions of the game scene that differ from the reference only in their GameRules.
#include <string>

#include "game/game_rules.h"

namespace bw {

void registerVersion(const std::string& name, const GameRules& rules);
// The reference without any advertisement, from which most versions start.
GameRules withoutAds();
// Without advertisements and music: only the game-over letters' sound plays.
GameRules silent();
// The tutorial that jumps 135 from the given start height, with no platform rule.
TutorialRules highJumpTutorial(double startY);
// Silent, with the start screen and platforms never parked; unpinned heroines, the game heroine
// put at y 56 at play and below the field in the tutorial; the high tutorial jump from y 56, its
// apples staying, its bodies apart.
GameRules startScreenTutorial();
// The start-screen tutorial with a heart row from load, 500 apart, that every start replaces and
// only damage hides.
GameRules heartRowTutorial();
// The heart-row tutorial that play ends for good: a row 23 apart from load, monster1 hurting, the
// game heroine left alone meanwhile, no entry block, the first text made again by the frame after
// a replay, and a main menu that resets nothing (the story's continue then starts a game).
GameRules playedOutTutorial(TutorialAtPlay atPlay);
void registerLeaderboardVersions();
void registerLateVersions();
void registerTitleVersions();
void registerParkedVersions();
void registerReworkedHeartVersions();
void registerReplayVersions();
void registerKeptWorldVersions();
void registerEarlyRunners();  // topuy, topuy1, topuy2, exrsv, chagainscene, lastrial
void registerPrototypes();    // checkscene, gamescene
void registerLivesNumberVersions();
void registerFirstTutorialVersions();
// Every version of the game scene, by name.
void registerVersionScenes();

}  // namespace bw
