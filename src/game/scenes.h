#pragma once
// Registers every scene of the game with the scene manager, by name.
namespace bw {
void registerGameScenes();
}
