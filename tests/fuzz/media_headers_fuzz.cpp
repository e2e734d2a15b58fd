// The image and sound header checks on any bytes: what they take has a size and a length within
// the game's bounds; what they refuse gets a one-line reason.
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "platform/media_headers.h"

using namespace bw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (const std::optional<ImageSize> image = pngSize(bytes, problem)) {
        fuzz::require(image->width >= 1 && image->height >= 1, "an image of no pixels taken",
                      std::to_string(image->width) + "x" + std::to_string(image->height));
    } else {
        fuzz::requireMessage(problem, "an image's problem");
    }
    problem.clear();
    if (const std::optional<int> ms = soundLengthMs(bytes, problem)) {
        fuzz::require(*ms >= 0, "a sound of negative length taken", std::to_string(*ms));
    } else {
        fuzz::requireMessage(problem, "a sound's problem");
    }
    return 0;
}
