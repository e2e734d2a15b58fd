#include "platform/headless/input_script.h"

#include <cmath>
#include <sstream>

#include "platform/headless/parse_number.h"
#include "platform/headless/quoted_word.h"
#include "platform/read_file.h"

namespace bw {
namespace {

bool readPhase(const std::string& word, Phase& phase) {
    for (Phase p : {Phase::began, Phase::moved, Phase::ended}) {
        if (word == phaseName(p)) {
            phase = p;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ScriptedTouch> parseInputScript(std::istream& in, const std::string& fileName) {
    std::vector<ScriptedTouch> touches;
    std::int64_t lastFrame = 1;
    double startX = 0, startY = 0;
    bool began = false;

    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        auto fail = [&](const std::string& reason) {
            throw InputScriptError(fileName + ":" + std::to_string(lineNumber) + ": " + reason);
        };
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> word;
        for (std::string w; words >> w;) word.push_back(w);
        if (word.empty()) continue;

        std::int64_t frame = 0;
        if (!parseNumber(word[0], frame) || frame < 1)
            fail("frame " + quotedWord(word[0]) + " is not a whole number of 1 or more");
        if (frame < lastFrame)
            fail("frame " + std::to_string(frame) + " is before frame " + std::to_string(lastFrame) + " of an earlier line");
        lastFrame = frame;
        if (word.size() < 2) fail("missing event (touch or tap)");

        const std::string& kind = word[1];
        std::size_t expected = kind == "touch" ? 5 : kind == "tap" ? 4 : 0;
        if (expected == 0) fail("unknown event " + quotedWord(kind) + " (expected touch or tap)");
        if (word.size() != expected)
            fail(kind == "touch" ? "expected FRAME touch began|moved|ended X Y" : "expected FRAME tap X Y");

        Phase phase = Phase::began;
        if (kind == "touch" && !readPhase(word[2], phase))
            fail("unknown phase " + quotedWord(word[2]) + " (expected began, moved or ended)");
        double x = 0, y = 0;
        const std::string& xText = word[expected - 2];
        const std::string& yText = word[expected - 1];
        if (!parseNumber(xText, x) || !std::isfinite(x)) fail("x " + quotedWord(xText) + " is not a number");
        if (!parseNumber(yText, y) || !std::isfinite(y)) fail("y " + quotedWord(yText) + " is not a number");

        if (kind == "tap" || phase == Phase::began) {
            startX = x;
            startY = y;
            began = true;
        }
        TouchEvent event{phase, x, y, began ? startX : x, began ? startY : y};
        touches.push_back({frame, event});
        if (kind == "tap") touches.push_back({frame, TouchEvent{Phase::ended, x, y, x, y}});
    }
    return touches;
}

std::vector<ScriptedTouch> readInputScript(const std::string& fileName) {
    ReadProblem problem;
    std::optional<std::string> bytes = readFile(fileName, kInputScriptLimit, problem);
    if (!bytes && problem.damaged) throw DamagedInputScript(fileName + ": " + problem.reason);
    if (!bytes) throw InputScriptError(fileName + ": cannot be read: " + problem.reason);
    std::istringstream in(std::move(*bytes));
    return parseInputScript(in, fileName);
}

}  // namespace bw
