// The image check on any bytes. What it takes has a size within the game's bounds and decodes as
// the window decodes it, so that damage is found at load; what it refuses gets a one-line reason.
// Each chunk's checksum is written afresh first, as random bytes almost never carry a right one and
// the check would stop there.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "platform/png_check.h"

using namespace bw;

namespace {

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The bytes with the checksum of every whole chunk after the signature made right.
std::string withRightChecksums(std::string bytes) {
    for (std::size_t at = 8; bytes.size() >= at + 12;) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - 12) break;
        const std::uint32_t crc = SDL_crc32(0, bytes.data() + at + 4, length + 4);
        for (std::size_t i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = withRightChecksums(std::string(reinterpret_cast<const char*>(data), size));
    std::string problem;
    const std::optional<ImageSize> image = pngSize(bytes, problem);
    if (!image) {
        fuzz::requireMessage(problem, "an image's problem");
        return 0;
    }
    const std::uint64_t width = image->width, height = image->height;
    const std::string sizeText = std::to_string(width) + " x " + std::to_string(height);
    fuzz::require(width >= 1 && height >= 1 && width <= kLargestImageSide && height <= kLargestImageSide &&
                      width * height <= kLargestImagePixels,
                  "an image outside the bounds taken", sizeText);
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    fuzz::require(surface != nullptr, "an image taken that does not decode", IMG_GetError());
    const bool sameSize = surface->w == image->width && surface->h == image->height;
    SDL_FreeSurface(surface);
    fuzz::require(sameSize, "an image that decodes to another size than its header's", sizeText);
    return 0;
}
