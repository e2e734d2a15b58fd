#pragma once
// Scripted touches for headless runs, one event a line:
//   FRAME touch began|moved|ended X Y
//   FRAME tap X Y          (began and ended in that frame)
// "#" starts a comment; blank lines are fine. Frames start at 1 and never go back.
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display_object.h"

namespace bw {

// A bad line, "FILE:LINE: reason", or a script that cannot be opened, "FILE: reason".
struct InputScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A script that is not a whole file within its bound (too large, a device or a FIFO that may
// never end, a read error): a damaged file rather than a bad line. "FILE: reason".
struct DamagedInputScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptedTouch {
    std::int64_t frame = 0;
    TouchEvent event;
};

// A touch's start point is where its last "began" (or tap) was; before any, its own point.
std::vector<ScriptedTouch> parseInputScript(std::istream& in, const std::string& fileName);
std::vector<ScriptedTouch> readInputScript(const std::string& fileName);

}  // namespace bw
