#pragma once
// The road each scene's replay plays: the steps of a player through its screens.
#include <ostream>
#include <string>
#include <vector>

namespace bw::test {

struct Road {
    std::string scene;
    std::string steps;  // in the words of parseRoad
    // What test listings show of a road: its scene, not its bytes.
    friend void PrintTo(const Road& road, std::ostream* out) { *out << road.scene; }
};

extern const std::vector<Road> kRoads;

}  // namespace bw::test
