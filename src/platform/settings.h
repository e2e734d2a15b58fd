#pragma once
// Settings fixed when the game is built.
#include <string>

namespace bw {

struct BuildSettings {
    std::string adUnitA, adUnitB, adUnitC;
    std::string socialAppId;
};

const BuildSettings& buildSettings();

constexpr int kFieldWidth = 480;
constexpr int kFieldHeight = 320;

}  // namespace bw
