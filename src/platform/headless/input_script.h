#pragma once
// Scripted touches for headless runs, one event a line:
//   FRAME touch began|moved|ended X Y
//   FRAME tap X Y          (began and ended in that frame)
// "#" starts a comment; blank lines are fine. Frames start at 1 and never go back, and a frame
// holds at most kMostTouchesInAFrame touch events (a tap is two).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/display_object.h"

namespace bw {

// Far more than fingers make (ten fingers, a few events each a frame), so that a frame's
// touches, all queued at once, cost little memory however long the script.
constexpr std::size_t kMostTouchesInAFrame = 1000;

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

// The touches of a script, read from its text a line at a time as the run reaches them, so that
// a script costs no more memory than its own bytes. A touch's start point is where its last
// "began" (or tap) was; before any, its own point.
class InputScript {
public:
    // Checks every line now, so that a bad one stops the run before it starts: throws
    // InputScriptError naming the file and the line.
    InputScript(std::string text, std::string fileName);
    // The file's script, read within its bound; throws DamagedInputScript or InputScriptError.
    static InputScript read(const std::string& fileName);

    // The next touch in the script's order, or nothing after the last.
    std::optional<ScriptedTouch> next() { return next(reader_); }

private:
    // Where a reading of the text is, and what it has seen.
    struct Reader {
        std::size_t at = 0;
        int line = 0;
        std::int64_t frame = 1;  // of the last line read
        std::size_t touchesInFrame = 0;
        double startX = 0, startY = 0;
        bool began = false;
        std::optional<ScriptedTouch> tapEnd;  // a tap's second half, next to come
    };
    std::optional<ScriptedTouch> next(Reader& reader) const;

    std::string text_;
    std::string fileName_;
    Reader reader_;
};

}  // namespace bw
