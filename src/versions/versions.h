#pragma once
// Versions of the game scene that differ from the reference only in their GameRules.
#include <string>

#include "game/game_rules.h"

namespace bw {

void registerVersion(const std::string& name, const GameRules& rules);

// The bases the families start from, each one the base above it with the changes named:
//
//   GameRules{}                           the reference, topuy33
//     withoutAds()                        no advertisement
//       silent()                          no music either: only the GAME OVER letters' sound plays
//         earlyRunnerRules()              (early_runners.h) the game from load in every state, the heart
//                                         row laid at load 23 apart and at every play again, monster1
//                                         hurting
//           prototypeRules()              (prototypes.cpp) no letter sound, no load row, monster1
//                                         harmless, no ceiling, creation at any health, jump 130
//         startScreenTutorial()           the start screen, platforms never parked, unpinned heroines,
//                                         the game heroine put at y 56 at play and dropped below the field
//                                         in the tutorial; the high tutorial jump from y 56, its apples
//                                         staying, its bodies apart from the game's
//           heartRowTutorial()            a heart row from load, 500 apart, that every start replaces and
//                                         only damage hides
//             playedOutTutorial(atPlay)   a row 23 apart, monster1 hurting, the game heroine left alone
//                                         in the tutorial, no entry block, the first text made again by
//                                         the frame after a replay, a main menu that resets nothing (the
//                                         story's continue then starts a game), the tutorial ended by atPlay
//
// The tutorial's own base beside TutorialRules{}: highJumpTutorial(startY), a jump of 135 from
// startY with no platform rule.
GameRules withoutAds();
GameRules silent();
TutorialRules highJumpTutorial(double startY);
GameRules startScreenTutorial();
GameRules heartRowTutorial();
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
