#pragma once
// The stand-alone title, story, heart and tutorial scenes, registered by name.
namespace bw {

void registerTitleStoryHeartScenes();  // firle, storio, resscene
void registerStandAloneTutorials();    // lasdemo, lasdemo1, demosi ... demosi7, demoso
void registerTutorialScenes();         // all of them

}  // namespace bw
