/*
 * Registers the game's, the versions' and the tutorial's scenes in one call.
 */
#include "main/every_scene.h"

#include "game/scenes.h"
#include "tutorial/tutorial_scenes.h"
#include "versions/versions.h"

namespace bw {

void registerEveryScene() {
    registerGameScenes();
    registerVersionScenes();
    registerTutorialScenes();
}

}  // namespace bw
