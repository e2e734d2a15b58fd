// The catalogue of everything the generator writes, filled by one module per kind of art.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace art {

struct ImageAsset {
    std::string name;  // file name the scenes use
    std::string what;  // one line for the manifest
    std::function<Canvas()> make;
};

struct SoundAsset {
    std::string name;
    std::string what;
    std::function<std::vector<float>()> make;  // mono samples at kSampleRate, -1..1
};

constexpr int kSampleRate = 44100;

// Colours shared by every module so the art keeps one look.
namespace palette {
inline const Color outline = hex(0x4a2412);
inline const Color chocolate = hex(0x6b3a1f);
inline const Color milkChoc = hex(0x8e5a32);
inline const Color caramel = hex(0xd6964a);
inline const Color cream = hex(0xfff3dc);
inline const Color pink = hex(0xff7eb6);
inline const Color hotPink = hex(0xf0458f);
inline const Color mint = hex(0x7fe0c0);
inline const Color lemon = hex(0xffe066);
inline const Color sky = hex(0x8fd3ff);
inline const Color lilac = hex(0xb78cf0);
inline const Color white = hex(0xffffff);
inline const Color cherry = hex(0xe8323c);
}  // namespace palette

void addWorldArt(std::vector<ImageAsset>& out);
void addItemArt(std::vector<ImageAsset>& out);
void addCharacterArt(std::vector<ImageAsset>& out);
void addInterfaceArt(std::vector<ImageAsset>& out);
void addSounds(std::vector<SoundAsset>& out);

}  // namespace art
