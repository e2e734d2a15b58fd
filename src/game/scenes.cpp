/*
 * Maps the name "topuy33" to a factory making a Topuy33.
 */
#include "game/scenes.h"

#include "game/topuy33.h"

namespace bw {

void registerGameScenes() {
    SceneManager::registerScene("topuy33", [] { return std::make_unique<Topuy33>(); });
}

}  // namespace bw
