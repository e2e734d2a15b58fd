/*
 * Turns the text of an input script into touches, one for each call of next. The place in the
 * text, the line count and the last touch's start are all in the caller's Reader, so the script
 * itself stays unchanged while it is read. The constructor walks the whole text once with a Reader
 * of its own, which brings out any error before the first frame runs. Later walks parse the same
 * text again, so no list of touches is kept.
 */
#include "platform/headless/input_script.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/parse_number.h"
#include "platform/quoted.h"
#include "platform/read_file.h"

namespace bw {
namespace {

bool readPhase(std::string_view word, Phase& phase) {
    for (Phase p : {Phase::began, Phase::moved, Phase::ended}) {
        if (word == phaseName(p)) {
            phase = p;
            return true;
        }
    }
    return false;
}

// The words of a line of each kind, the touch's being the most a line has.
constexpr std::size_t kTouchLineWords = 5;  // FRAME touch PHASE X Y
constexpr std::size_t kTapLineWords = 4;    // FRAME tap X Y

// The line's words, those before any "#", split at white space; past the most a line may have,
// one more, so that a long line is known bad without being split whole.
std::vector<std::string_view> wordsOf(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    // Stops once six words are found, one more than a touch line has, which is enough for the word
    // count check to fail.
    for (std::size_t at = 0; at < line.size() && words.size() <= kTouchLineWords;) {
        if (std::isspace(static_cast<unsigned char>(line[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace

InputScript::InputScript(std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {
    // The touches are dropped here; the walk is only for the exceptions that next throws on a bad
    // line.
    Reader check;
    while (next(check)) {
    }
}

InputScript InputScript::read(const std::string& fileName) {
    ReadProblem problem;
    std::optional<std::string> bytes = readFile(fileName, kInputScriptLimit, problem);
    // Damage has its own exception type, so that a caller can tell it from a file that cannot be
    // read.
    if (!bytes && problem.damaged) throw DamagedInputScript(quotedName(fileName) + ": " + problem.reason);
    if (!bytes) throw InputScriptError(quotedName(fileName) + ": cannot be read: " + problem.reason);
    return InputScript(std::move(*bytes), fileName);
}

std::optional<ScriptedTouch> InputScript::next(Reader& r) const {
    // The second half of a tap goes out before another line is read, and the exchange empties it
    // so that it is given once.
    if (r.tapEnd) return std::exchange(r.tapEnd, std::nullopt);
    while (r.at < text_.size()) {
        // A last line without a line break ends at the end of the text; r.at then lies past it,
        // which ends the loop.
        const std::size_t end = std::min(text_.find('\n', r.at), text_.size());
        const std::vector<std::string_view> word = wordsOf(std::string_view(text_).substr(r.at, end - r.at));
        r.at = end + 1;
        ++r.line;
        auto fail = [&](const std::string& reason) {
            throw InputScriptError(quotedName(fileName_) + ":" + std::to_string(r.line) + ": " + reason);
        };
        if (word.empty()) continue;

        std::int64_t frame = 0;
        if (!parseNumber(word[0], frame) || frame < 1)
            fail("frame " + quotedWord(word[0]) + " is not a whole number of 1 or more");
        // Frames may repeat but not go back, so a player can take touches in order without
        // sorting.
        if (frame < r.frame)
            fail("frame " + std::to_string(frame) + " is before frame " + std::to_string(r.frame) +
                 " of an earlier line");
        if (frame != r.frame) r.touchesInFrame = 0;
        r.frame = frame;
        if (word.size() < 2) fail("missing event (touch or tap)");

        const std::string_view kind = word[1];
        const std::size_t expected = kind == "touch" ? kTouchLineWords : kind == "tap" ? kTapLineWords : 0;
        if (expected == 0) fail("unknown event " + quotedWord(kind) + " (expected touch or tap)");
        if (word.size() != expected)
            fail(kind == "touch" ? "expected FRAME touch began|moved|ended X Y" : "expected FRAME tap X Y");

        Phase phase = Phase::began;
        if (kind == "touch" && !readPhase(word[2], phase))
            fail("unknown phase " + quotedWord(word[2]) + " (expected began, moved or ended)");
        double x = 0, y = 0;
        // The coordinates are the last two words of either kind: words 2 and 3 of a tap, 3 and 4
        // of a touch, counting from 0.
        if (!parseNumber(word[expected - 2], x)) fail("x " + quotedWord(word[expected - 2]) + " is not a number");
        if (!parseNumber(word[expected - 1], y)) fail("y " + quotedWord(word[expected - 1]) + " is not a number");

        // A tap counts as two, its began and its ended, both in the same frame.
        r.touchesInFrame += kind == "tap" ? 2 : 1;
        if (r.touchesInFrame > kMostTouchesInAFrame)
            fail("more than " + std::to_string(kMostTouchesInAFrame) + " touch events in frame " +
                 std::to_string(frame));
        if (kind == "tap" || phase == Phase::began) {
            r.startX = x;
            r.startY = y;
            r.began = true;
        }
        // "12 tap 100 50" gives began at (100, 50) now and ended at the same point on the next
        // call, both for frame 12.
        if (kind == "tap") r.tapEnd = ScriptedTouch{frame, TouchEvent{Phase::ended, x, y, x, y}};
        // Until something has begun, a moved or ended touch takes its own position as its start.
        return ScriptedTouch{frame, TouchEvent{phase, x, y, r.began ? r.startX : x, r.began ? r.startY : y}};
    }
    return std::nullopt;
}

}  // namespace bw
