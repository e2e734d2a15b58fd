#pragma once
// The road each scene's replay plays: the steps of a player through its screens.
#include <string>
#include <vector>

namespace bw::test {

struct Road {
    std::string scene;
    std::string steps;  // in the words of parseRoad
};

extern const std::vector<Road> kRoads;

}  // namespace bw::test
