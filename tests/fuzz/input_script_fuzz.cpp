// The input-script parser on any bytes: a script it takes holds touches in frame order at finite
// points, no more in a frame than the bound; one it refuses gets "FILE:LINE: reason" on one line,
// naming a line the script has.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fuzz_checks.h"
#include "platform/headless/input_script.h"
#include "platform/quoted.h"

using namespace bw;

// Anything thrown other than an InputScriptError is left to escape, so it ends the run as a
// failure too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built from pointer and size, so NUL bytes in the input stay part of the script.
    const std::string script(reinterpret_cast<const char*>(data), size);
    const std::string name = "touches.txt";
    // The construction and every next() stand in the one try, so a refusal from either is held to
    // the same message rules.
    try {
        InputScript touches(script, name);
        std::int64_t frame = 1;
        std::size_t inFrame = 0;
        // `frame` starts at 1, so a first touch on frame 0 or below already counts as out of
        // order.
        while (const std::optional<ScriptedTouch> t = touches.next()) {
            fuzz::require(t->frame >= frame, "touches out of frame order", std::to_string(t->frame));
            // Touches on frames 1, 1, 2 give counts 1, 2, 1.
            inFrame = t->frame == frame ? inFrame + 1 : 1;
            frame = t->frame;
            fuzz::require(inFrame <= kMostTouchesInAFrame, "more touches in a frame than its bound",
                          std::to_string(frame));
            const TouchEvent& e = t->event;
            fuzz::require(
                std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.xStart) && std::isfinite(e.yStart),
                "a touch at a point that is not finite");
        }
    } catch (const InputScriptError& e) {
        const std::string message = e.what();
        fuzz::requireMessage(message, "an input-script error");
        const std::string prefix = quotedName(name) + ":";
        fuzz::require(message.rfind(prefix, 0) == 0, "an input-script error not naming its file", message);
        // The search starts past the prefix, whose own colon would otherwise be found first.
        const std::size_t colon = message.find(':', prefix.size());
        const std::string line = message.substr(prefix.size(), colon - prefix.size());
        // Nine digits at most keep std::stol below from overflowing even a 32-bit long.
        const bool digits = !line.empty() && line.size() < 10 && std::all_of(line.begin(), line.end(), ::isdigit);
        fuzz::require(digits && colon != std::string::npos, "an input-script error not naming its line", message);
        const long lines = std::count(script.begin(), script.end(), '\n') + 1;
        fuzz::require(std::stol(line) >= 1 && std::stol(line) <= lines,
                      "an input-script error naming a line past the end", message);
    }
    return 0;
}
