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

// A bad line; the message is "FILE:LINE: reason".
struct InputScriptError : std::runtime_error {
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
