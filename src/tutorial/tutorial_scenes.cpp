// The stand-alone tutorial scenes: one scene class on the game's tutorial step machine, with a
// row of settings per scene.
#include "tutorial/tutorial_scenes.h"

#include <memory>
#include <string>

#include "game/globals.h"

namespace bw {

void registerStandAloneTutorials() {}

void registerTutorialScenes() {
    registerTitleStoryHeartScenes();
    registerStandAloneTutorials();
}

}  // namespace bw
