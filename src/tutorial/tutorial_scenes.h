#pragma once
// The stand-alone title, story, heart and tutorial scenes, registered by name.
namespace bw {

// lasdemo opens on its story and numbers its screen states from there; the other stand-alone
// tutorials with a story use the game's (kStoryScreen, kTutorialScreen).
constexpr double kOpeningStoryScreen = 0;  // the story, shown at load
constexpr double kTutorialAfterOpeningStory = 1;

void registerTitleStoryHeartScenes();  // firle, storio, resscene
void registerStandAloneTutorials();    // lasdemo, lasdemo1, demosi ... demosi7, demoso
void registerTutorialScenes();         // all of them

}  // namespace bw
