#pragma once
// Every scene of the game, registered with the scene manager by name. A new family of scenes
// registers here, so that the command line, the tests and the random play all find it.
namespace bw {
void registerEveryScene();
}
