#pragma once
// Registers the reference game scene, topuy33, with the scene manager. Every other scene is
// registered by its own family; main/every_scene.h registers them all.
namespace bw {
void registerGameScenes();
}
