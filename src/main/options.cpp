/*
 * Turns the argument list into Options and judges the asset folder before anything is loaded.
 * parseOptions reads the arguments from left to right, stops at the first bad one with a reason,
 * and then checks rules that span several options, which need the whole line read. On failure the
 * options may be partly filled, so a caller should use them only after true. assetFolderProblem is
 * separate and is the part that looks at the disk.
 */
#include "main/options.h"

#include <filesystem>
#include <set>

#include "platform/parse_number.h"
#include "platform/quoted.h"

namespace bw {
namespace {

bool readFrame(const std::string& text, std::int64_t& frame) { return parseNumber(text, frame) && frame >= 0; }

// Splits at commas and stops at the first bad piece. For "10,250" the first pass takes "10"; the
// second finds no comma, and the huge count that npos gives makes substr run to the end. A frame
// named twice is kept once, since the frames are a set.
bool readDumpFrames(const std::string& text, std::set<std::int64_t>& frames) {
    std::size_t begin = 0;
    while (true) {
        std::size_t comma = text.find(',', begin);
        std::int64_t frame = 0;
        if (!readFrame(text.substr(begin, comma - begin), frame)) return false;
        frames.insert(frame);
        if (comma == std::string::npos) return true;
        begin = comma + 1;
    }
}

// Splits at the first colon, so the file name may hold more of them: "30:a:b.png" is frame 30 and
// the file "a:b.png". An empty name is refused.
bool readScreenshot(const std::string& text, HeadlessPlan::Screenshot& shot) {
    std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    shot.file = text.substr(colon + 1);
    return readFrame(text.substr(0, colon), shot.frame) && !shot.file.empty();
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    const std::set<std::string> valued = {"--scene", "--frames",     "--seed",     "--input", "--trace",
                                          "--dump",  "--screenshot", "--platform", "--assets"};
    // Every dump frame and screenshot is kept; of any other value a second would silently win.
    const std::set<std::string> repeatable = {"--dump", "--screenshot"};
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--help") {
            o.help = true;
            continue;
        }
        if (arg == "--list-scenes") {
            o.listScenes = true;
            continue;
        }
        if (!valued.count(arg)) {
            error = "unknown option " + quotedWord(arg);
            return false;
        }
        // insert reports whether the name was new, so the second use of a single-valued option
        // fails here. The flags above never get this far and may be repeated.
        if (!repeatable.count(arg) && !given.insert(arg).second) {
            error = arg + " is given twice; it takes one value";
            return false;
        }
        if (i + 1 == args.size()) {
            error = arg + " needs a value";
            return false;
        }
        // The next argument is the value whatever it looks like, so "--trace -" works. An empty
        // one is bad for every option, as good starts out false.
        const std::string& value = args[++i];
        bool good = !value.empty();
        if (arg == "--scene") {
            o.scene = value;
        } else if (arg == "--frames") {
            // Read into a plain integer first because o.frames is an optional, where having no
            // value means that the option was not given.
            std::int64_t frames = 0;
            good = good && readFrame(value, frames);
            o.frames = frames;
        } else if (arg == "--seed") {
            good = good && parseNumber(value, o.seed);
        } else if (arg == "--input") {
            o.record.inputFile = value;
        } else if (arg == "--trace") {
            o.record.traceFile = value;
        } else if (arg == "--dump") {
            good = good && readDumpFrames(value, o.record.dumpFrames);
        } else if (arg == "--screenshot") {
            HeadlessPlan::Screenshot shot;
            good = good && readScreenshot(value, shot);
            o.record.screenshots.push_back(shot);
        } else if (arg == "--platform") {
            o.platform = value;
        } else if (arg == "--assets") {
            o.assetDir = value;
        }
        if (!good) {
            error = "bad value " + quotedWord(value) + " for " + arg;
            return false;
        }
    }

    // Scripted input and recorded frames only make sense when nobody is watching the window.
    const HeadlessPlan& r = o.record;
    if (!o.headless &&
        (!r.inputFile.empty() || !r.traceFile.empty() || !r.dumpFrames.empty() || !r.screenshots.empty())) {
        error = "--input, --trace, --dump and --screenshot need --headless";
        return false;
    }
    // A recording asked of a frame that never runs would silently be missing.
    const std::int64_t last = o.frames.value_or(kDefaultHeadlessFrames);
    auto pastTheEnd = [&](const char* option, std::int64_t frame) {
        if (frame <= last) return false;
        error = std::string(option) + " frame " + std::to_string(frame) + " is past the last frame, " +
                std::to_string(last);
        return true;
    };
    for (std::int64_t frame : r.dumpFrames)
        if (pastTheEnd("--dump", frame)) return false;
    for (const HeadlessPlan::Screenshot& shot : r.screenshots)
        if (pastTheEnd("--screenshot", shot.frame)) return false;
    return true;
}

std::string assetFolderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    const std::string named = "--assets " + quotedName(dir);
    // Comes before the error test because status can set the error code for a missing path too,
    // and a missing folder is to get this plainer message.
    if (status.type() == fs::file_type::not_found) return named + ": no such folder";
    if (error) return named + ": " + error.message();  // a symbolic link loop, a folder it may not look in
    if (!fs::is_directory(status)) return named + ": not a folder";
    const fs::directory_iterator entries(dir, error);
    if (error) return named + ": " + error.message();
    // One matching file at the top level is enough; subfolders are not searched. The comparison is
    // exact, so ".PNG" does not count. An entry whose type cannot be read makes is_regular_file
    // return false and is passed over.
    for (const fs::directory_entry& entry : entries) {
        const std::string extension = entry.path().extension().string();
        const bool art = extension == ".png" || extension == ".mp3" || extension == ".wav";
        if (art && entry.is_regular_file(error)) return "";
    }
    return named + ": holds none of the game's images or sounds";
}

const char* usageText() {
    return "usage: brimwood [--headless] [--scene NAME] [--frames N] [--seed N] [--input FILE]\n"
           "                [--trace FILE|-] [--dump FRAME[,FRAME...]] [--screenshot FRAME:FILE.png]\n"
           "                [--platform NAME] [--assets DIR]\n"
           "       brimwood --list-scenes   (the scene names, one a line)\n"
           "       brimwood --help\n";
}

}  // namespace bw
