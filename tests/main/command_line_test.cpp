/*
 * Runs the built program through the shell, as a user would, and checks its exit status and what
 * it prints. Each test prepares scripts or asset folders in a scratch folder, calls program(), and
 * then looks at the output and error text which that call stored. The expected statuses are 2 for
 * bad options and script lines, 3 for missing or damaged assets, 1 for output that cannot be
 * written and 0 for success. The checks on the error text also hold it to a short answer, often a
 * single line, with nothing added by the image and sound libraries.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>

#include "../platform/png_file.h"
#include "../platform/wav_file.h"
#include "platform/read_file.h"
#include "probe_scene.h"

namespace bw::test {
namespace {

// Runs the real program and keeps its exit status and what it printed.
class CommandLine : public ScratchTest {
protected:
    // `output` is where standard output goes; "" keeps it for `out`. `environment` goes before the command.
    int program(const std::string& args, const std::string& output = "", const std::string& environment = "") {
        // The environment comes first so that the shell takes it as assignments for this one
        // command. The arguments are not quoted, so the shell splits and expands them; a caller
        // with odd characters has to quote them itself. When `output` is given, out.txt is not
        // written, and `out` then says nothing about this run.
        const std::string command = environment + " " + BRIMWOOD_PROGRAM + " " + args + " >" +
                                    (output.empty() ? file("out.txt") : output) + " 2>" + file("err.txt");
        int status = std::system(command.c_str());
        out = read("out.txt");
        err = read("err.txt");
        // std::system returns a wait status, not an exit code. A program killed by a signal gives
        // -1 here, or a status above 128 if the shell reports it, so a crash cannot pass for one
        // of the statuses 0 to 3.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string out, err;
};

TEST_F(CommandLine, BadOptionsPrintTheUsageAndExitWith2) {
    for (const char* args : {"--bogus", "--headless --frames many", "--headless --dump 1,x"}) {
        EXPECT_EQ(program(args), 2) << args;
        EXPECT_NE(err.find("usage: brimwood [--headless]"), std::string::npos) << args << "\n" << err;
    }
}

TEST_F(CommandLine, BadInputLineNamesFileAndLineAndExitsWith2) {
    const std::string script = write("moves.txt", "# warm-up\n1 tap 10 10\n2 tap ten 10\n");
    EXPECT_EQ(program("--headless --scene probe --input " + script), 2);
    EXPECT_EQ(err, "brimwood: \"" + script + "\":3: x 'ten' is not a number\n");
}

// Each answer names what was wrong, shows at most 40 bytes of a bad word, escaped, and reports
// no failed write as success.
TEST_F(CommandLine, BadInputsGetAClearAnswer) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the string; a plain literal would end there. The
    // message has to show it as \x00.
    const std::string odd = write("odd.txt", "1 tap 1\0\x7f\\ 2\n"s);
    const std::string huge = write("huge.txt", std::string(10'000'000, '7') + " tap 1 2\n");
    const std::string cut = "... (cut, ";
    std::filesystem::create_directories(dir / "folder");
    std::filesystem::create_directories(dir / "notes");
    const std::string notes = write("notes/notes.txt", "");
    // A folder whose name ends in .png: the asset check must not take it for an image.
    std::filesystem::create_directories(dir / "folders" / "x.png");
    // The link points to itself, so following it fails with the system's "Too many levels of
    // symbolic links".
    std::filesystem::create_symlink(dir / "loop", dir / "loop");
    std::filesystem::create_symlink("/dev/zero", dir / "zero.txt");
    // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever. The
    // program has to notice that it is not a regular file.
    ASSERT_EQ(mkfifo(file("fifo.txt").c_str(), 0600), 0);
    std::string crowded;
    for (int i = 0; i < 501; ++i) crowded += "1 tap 1 1\n";
    const std::string crowdedFrame = write("crowded.txt", crowded);
    // The bad line belongs to frame 100 and the run lasts 3 frames, yet it must be reported: the
    // script is checked to its end, not just as far as it is played.
    const std::string lateBadLine = write("late.txt", "1 tap 1 1\n100 tap 1 x\n");
    const std::string large = write("large.txt", "1 tap 1 2\n");
    std::filesystem::resize_file(large, kInputScriptLimit + 1);  // sparse: nothing of it is written or read
    struct Case {
        std::string args;
        std::string output;  // standard output to this file instead of `out`
        int status;
        std::string message;  // a piece of standard error, or of `out` when the status is 0
    };
    // Without --frames the last frame is 900, so a screenshot of 901 is refused. --dump and
    // --screenshot may be repeated, while the options in the "given twice" cases may not; with a
    // missing script the repetition is still the answer. /dev/full accepts an open but fails
    // writes for lack of space, which shows whether write errors are noticed.
    const Case cases[] = {
        {"--headless --frames 3 --input " + file("folder"), "", 2,
         "\"" + file("folder") + "\": cannot be read: Is a directory"},
        {"--headless --frames 3 --input " + file("zero.txt"), "", 3,
         "\"" + file("zero.txt") + "\": cannot be read to its end (not a regular file)"},
        {"--headless --frames 3 --input " + file("fifo.txt"), "", 3,
         "\"" + file("fifo.txt") + "\": cannot be read to its end (not a regular file)"},
        {"--headless --frames 3 --input " + large, "", 3, "\"" + large + "\": larger than 64 MB"},
        {"--headless --frames 3 --input " + crowdedFrame, "", 2,
         "\"" + crowdedFrame + "\":501: more than 1000 touch events in frame 1\n"},
        {"--headless --frames 3 --trace - --input " + lateBadLine, "", 2,
         "\"" + lateBadLine + "\":2: y 'x' is not a number\n"},
        {"--headless --frames 3 --input " + odd, "", 2, "\"" + odd + "\":1: x '1\\x00\\x7f\\\\' is not a number\n"},
        {"--headless --frames 3 --input " + huge, "", 2,
         "\"" + huge + "\":1: frame '" + std::string(40, '7') + "'" + cut +
             "10000000 bytes in all) is not a whole number"},
        {"--headless --frames " + std::string(100'000, 'x'), "", 2,
         "bad value '" + std::string(40, 'x') + "'" + cut + "100000 bytes in all) for --frames\n"},
        {"--headless --scene nowhere", "", 2, "no scene named 'nowhere' (brimwood --list-scenes lists them)"},
        {"--headless --frames 5 --dump 3,6", "", 2, "--dump frame 6 is past the last frame, 5"},
        {"--headless --screenshot 901:a.png", "", 2, "--screenshot frame 901 is past the last frame, 900"},
        {"--headless --frames 2 --trace /dev/full", "", 1,
         "cannot write the trace \"/dev/full\": No space left on device"},
        {"--headless --frames 2 --trace -", "/dev/full", 1, "cannot write standard output: No space left on device"},
        {"--headless --frames 2 --dump 2", "/dev/full", 1, "cannot write standard output: No space left on device"},
        {"--headless --frames 2 --screenshot 2:/dev/full", "", 1,
         "cannot write the screenshot \"/dev/full\": No space left on device"},
        {"--headless --frames 5 --frames 10", "", 2, "--frames is given twice; it takes one value"},
        {"--headless --scene topuy3 --scene topuy4", "", 2, "--scene is given twice"},
        {"--headless --seed 1 --seed 2", "", 2, "--seed is given twice"},
        {"--headless --trace a.txt --trace b.txt", "", 2, "--trace is given twice"},
        {"--headless --input " + file("missing.txt") + " --input " + write("ok.txt", ""), "", 2,
         "--input is given twice"},
        {"--headless --platform Android --platform iPhone", "", 2, "--platform is given twice"},
        {"--headless --assets " + file("folder") + " --assets " + file("folder"), "", 2, "--assets is given twice"},
        {"--headless --frames 2 --dump 1 --dump 2 --screenshot 1:" + file("1.png") + " --screenshot 2:" + file("2.png"),
         "", 0, "\n2 state "},
        {"--headless --assets " + file("nowhere"), "", 2, "--assets \"" + file("nowhere") + "\": no such folder"},
        {"--headless --assets " + notes, "", 2, "--assets \"" + notes + "\": not a folder"},
        {"--headless --assets " + file("notes"), "", 2,
         "--assets \"" + file("notes") + "\": holds none of the game's images or sounds"},
        {"--headless --assets " + file("folders"), "", 2,
         "--assets \"" + file("folders") + "\": holds none of the game's images or sounds"},
        {"--headless --assets " + file("loop"), "", 2,
         "--assets \"" + file("loop") + "\": Too many levels of symbolic links"},
        {"--help", "", 0, "usage: brimwood [--headless]"},
        {"--list-scenes", "", 0, "\ntopuy33\n"},
    };
    for (const Case& c : cases) {
        // One of the argument strings is over 100,000 characters long, so the trace shows just its
        // beginning. That length still fits the 128 KB Linux allows for a single argument, which
        // matters because the shell receives the whole command as one.
        SCOPED_TRACE(c.args.substr(0, 80));
        EXPECT_EQ(program(c.args, c.output), c.status);
        const std::string& shown = c.status == 0 ? out : err;
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown.substr(0, 400);
        // Bounds the whole message, so that neither the 100,000 x's nor the ten million digits are
        // echoed in full.
        EXPECT_LT(err.size(), 1000u);
    }
}

// A file's name reaches the terminal quoted and escaped, whatever bytes it holds: every message
// is one line, and no escape sequence in a name is sent raw.
TEST_F(CommandLine, FileNamesAreQuotedInEveryMessage) {
    namespace fs = std::filesystem;
    const std::string odd = "a\nb\x1b[31m\"c";  // a newline, an escape sequence, a double quote
    // The form expected in messages: control bytes as \x and two hex digits, and the double quote
    // behind a backslash.
    const std::string shown = "a\\x0ab\\x1b[31m\\\"c";
    // The shell makes the name's bytes (/bin/sh has no $'...').
    const auto inShell = [&](const std::string& before) {
        // printf turns \n, \033 and \042 into the newline, the escape byte and the double quote,
        // and the outer quotes keep the result one word. Command substitution strips trailing
        // newlines, but the name ends in c, so nothing is lost. The path is printf's format, so it
        // must hold no percent sign or backslash of its own.
        return "\"$(printf '" + file(before + "a\\nb\\033[31m\\042c") + "')\"";
    };
    const std::string name = inShell("");
    const fs::path oddArt = dir / ("art" + odd);
    fs::copy(BRIMWOOD_TEST_ASSETS, oddArt, fs::copy_options::recursive);
    // With one sound gone, the load fails on a path inside the oddly named folder, which brings
    // that name into the message.
    fs::remove(oddArt / "menusound.mp3");
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--headless --input " + name, "\"" + file(shown) + "\": cannot be read: No such file or directory"},
        {"--headless --assets " + name, "--assets \"" + file(shown) + "\": no such folder"},
        {"--headless --frames 1 --trace " + name + "/t.txt", "cannot write the trace \"" + file(shown) + "/t.txt\": "},
        {"--headless --frames 1 --screenshot 1:" + name + "/s.png",
         "cannot write the screenshot \"" + file(shown) + "/s.png\": "},
        {"--headless --frames 1 --assets " + inShell("art"),
         "cannot load sound \"" + file("art" + shown) + "/menusound.mp3\": No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The cases fail for different reasons, so any status but 0 will do here; the messages are
        // what is tested.
        EXPECT_NE(program(c.args), 0);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // The first newline must be the last character, which means exactly one line. On an empty
        // text both sides would be equal as well, but the check for the message has already failed
        // then.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    }
}

// A folder of the game's sounds only: start-up has sent its three calls before the game's first
// image fails.
TEST_F(CommandLine, MissingArtIsNamedAndExitsWith3) {
    // One sound is enough for the folder to be accepted as the game's, so the run gets as far as
    // loading images.
    std::filesystem::create_directories(dir / "sounds");
    std::filesystem::copy(std::string(BRIMWOOD_TEST_ASSETS) + "/socf.mp3", dir / "sounds");
    EXPECT_EQ(program("--headless --frames 30 --trace - --assets " + file("sounds")), 3);
    EXPECT_EQ(out.rfind("0 social.install ", 0), 0u) << out;
    // The calls made before the failure must reach standard output even though the program ends
    // with 3.
    EXPECT_NE(out.find("0 social.request me/feed POST message=Hi,Im playing Brimwood\n0 scene.enter topuy33\n"),
              std::string::npos)
        << out;
    EXPECT_NE(err.find(".png"), std::string::npos) << err;
}

// The one line is all the terminal gets: the sound library's own report of the failed open
// stays off it.
TEST_F(CommandLine, WithoutASoundDeviceTheWindowSaysSoInOneLineAndPlaysSilent) {
    // Two ways to have no sound: a driver that does not exist, and the ALSA driver with a device
    // that does not exist. The dummy video driver lets the window open without a display.
    for (const char* sound : {"SDL_AUDIODRIVER=nosuchdevice", "SDL_AUDIODRIVER=alsa AUDIODEV=nosuchdevice"}) {
        EXPECT_EQ(program("--frames 20", "", std::string("SDL_VIDEODRIVER=dummy ") + sound), 0) << err;
        EXPECT_EQ(err.rfind("brimwood: no sound device (", 0), 0u) << sound << "\n" << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << sound << "\n" << err;
        EXPECT_NE(err.find("the game plays silent"), std::string::npos) << err;
    }
}

// Each image and sound a scene names is checked when it loads, drawn or not: a sheet as much as
// an image, a cut or damaged file as much as a missing one.
TEST_F(CommandLine, AMissingOrDamagedAssetIsNamedWithItsReasonAndExitsWith3) {
    struct Case {
        const char* file;
        // Receives the file's path in a fresh copy of the assets. It may change the neighbouring
        // files too, as the two budget cases do.
        std::function<void(const std::filesystem::path&)> spoil;
        // Begins with the file name, because the check puts the quote and the folder in front of
        // it.
        const char* message;
    };
    namespace fs = std::filesystem;
    const auto cut = [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); };
    // Overwrites one byte in place; opening for reading as well as writing keeps the rest of the
    // file. The last 12 bytes of a PNG are its end chunk and the 4 before them the checksum of the
    // chunk in front, so 30 from the end lies in the image data, whose checksum then no longer
    // fits.
    const auto damage = [](const fs::path& p) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(fs::file_size(p) - 30));
        f.put('\x7f');
    };
    const auto replaceWithFolder = [](const fs::path& p) {
        fs::remove(p);
        fs::create_directory(p);
    };
    const auto replaceWithText = [](const fs::path& p) { std::ofstream(p) << "la la la\n"; };
    // The original must be removed first, since a link cannot be made over an existing file.
    const auto replaceWithEndless = [](const fs::path& p) {
        fs::remove(p);
        fs::create_symlink("/dev/zero", p);
    };
    const auto replaceWithFifo = [](const fs::path& p) {
        fs::remove(p);
        ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
    };
    // A WAV header over silence; sparse, so that a long sound costs nothing to write.
    const auto replaceWithWav = [](test::WavFormat format, std::uint32_t dataBytes) {
        // The file keeps its .mp3 name although its content is WAV. The values are captured by
        // copy because the returned function outlives this call. The header's stream is a
        // temporary that closes at the end of its statement, so the size read next includes the
        // header.
        return [format, dataBytes](const fs::path& p) {
            std::ofstream(p, std::ios::binary | std::ios::trunc) << test::wavHeader(format, dataBytes);
            fs::resize_file(p, fs::file_size(p) + dataBytes);
        };
    };
    const auto replaceWithBytes = [](const std::string& bytes) {
        return [bytes](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; };
    };
    // Sparse: nothing of it is written or read.
    const auto growPast = [](std::uintmax_t limit) {
        // One byte past the limit, with the real content still in front, so nothing but the size
        // is wrong.
        return [limit](const fs::path& p) { fs::resize_file(p, limit + 1); };
    };
    // Every image the largest there may be: each in bounds, too many together.
    const auto everyImageLargest = [](const fs::path& p) {
        // 4096 x 1024 is exactly the 4194304 pixels allowed for one image. At one bit a pixel a
        // row takes 512 bytes and a filter byte, hence 513 for each of 1024 rows. Five such images
        // fill the budget of 20971520, and the message names the one that goes past it.
        const std::string largest =
            test::pngFile(test::pngHeader(4096, 1024, 1, 0), test::zlibStored(std::string(1024 * 513, '\0')));
        for (const fs::directory_entry& entry : fs::directory_iterator(p.parent_path()))
            if (entry.path().extension() == ".png") std::ofstream(entry.path(), std::ios::binary) << largest;
    };
    // Every sound 8 minutes long: each in bounds, two past the budget of all of them.
    const auto everySoundEightMinutes = [replaceWithWav](const fs::path& p) {
        // The default format plays 8 bytes a millisecond, so 8 * 480'000 bytes last 480 seconds.
        // By the same count the 8 * 600'001 bytes in the table are one millisecond over the 10
        // minutes.
        for (const fs::directory_entry& entry : fs::directory_iterator(p.parent_path()))
            if (entry.path().extension() == ".mp3") replaceWithWav({}, 8 * 480'000)(entry.path());
    };
    const Case cases[] = {
        {"fullsprs.png", [](const fs::path& p) { fs::remove(p); },
         "fullsprs.png\" for hero: No such file or directory"},
        {"platform1.png", cut, "platform1.png\" for platform1: cut short"},
        {"monster.png", damage, "monster.png\" for monster1: damaged (bad checksum of its IDAT chunk)"},
        {"gamesound.mp3", [](const fs::path& p) { fs::remove(p); }, "gamesound.mp3\": No such file or directory"},
        {"socf.mp3", replaceWithFolder, "socf.mp3\": Is a directory"},
        {"menusound.mp3", replaceWithText, "menusound.mp3\": not an MP3 or WAV sound"},
        {"fullsprs.png", replaceWithEndless, "fullsprs.png\" for hero: cannot be read to its end (not a regular file)"},
        {"platform2.png", replaceWithFifo, "platform2.png\" for platform2: cannot be read to its end"},
        {"background.png", growPast(kImageFileLimit), "background.png\" for bac1: larger than 64 MB"},
        {"gamesound.mp3", growPast(kSoundFileLimit), "gamesound.mp3\": larger than 64 MB"},
        {"background.png", replaceWithBytes(test::pngFile(test::pngHeader(16000, 16000), std::string(1000, '\0'))),
         "background.png\" for bac1: too large: 16000 x 16000 (at most 4096 a side and 4194304 pixels)"},
        {"background.png", replaceWithBytes(test::pngFile(test::pngHeader(800, 480), "not a zlib stream")),
         "background.png\" for bac1: damaged (its image data does not inflate: "},
        {"background.png", replaceWithBytes(test::pngFile(test::pngHeader(800, 480, 8, 6, 128), "")),
         "background.png\" for bac1: damaged (a bad image header)"},
        {"cloud5.png", everyImageLargest,
         "cloud5.png\" for cloud5: over the budget of all images together (20971520 pixels)"},
        {"socf.mp3", replaceWithWav({.rate = 1}, 2'200'000),
         "socf.mp3\": a WAV sound of 1 samples a second (8000 to 192000 are played)"},
        {"socf.mp3", replaceWithWav({.tag = 0x9999}, 8000), "socf.mp3\": a WAV sound of format 0x9999"},
        {"menusound.mp3", replaceWithWav({}, 8 * 600'001), "menusound.mp3\": longer than 10 minutes"},
        {"menusound.mp3", everySoundEightMinutes,
         "menusound.mp3\": over the budget of all sounds together (52920000 samples)"},
    };
    for (const Case& c : cases) {
        const fs::path assets = dir / "assets";
        // A fresh copy for each case, so that no damage is left over from the one before; some
        // cases spoil many files at once.
        fs::remove_all(assets);
        fs::copy(BRIMWOOD_TEST_ASSETS, assets, fs::copy_options::recursive);
        c.spoil(assets / c.file);
        EXPECT_EQ(program("--headless --frames 5 --assets " + assets.string()), 3) << c.file;
        // Images and sounds alike by their path.
        EXPECT_NE(err.find("\"" + assets.string() + "/" + c.message), std::string::npos) << c.file << ": " << err;
    }
}

// What the loads do not check, the decoders find when they decode; their own report lines stay
// off the terminal: a warning of libpng's at the first draw, mpg123's over damaged frames at the
// first play.
TEST_F(CommandLine, TheDecodersPrintNothingOfTheirOwn) {
    namespace fs = std::filesystem;
    const fs::path assets = dir / "assets";
    fs::copy(BRIMWOOD_TEST_ASSETS, assets, fs::copy_options::recursive);
    std::string background = read("assets/background.png");
    // 33 is the 8 bytes of the PNG signature and the 25 of the header chunk: length, type, 13
    // bytes of data and checksum. A gAMA chunk holds 4 bytes, not 3; libpng warns about it and
    // reads on, so the run still succeeds.
    background.insert(33, test::pngChunk("gAMA", "abc"));  // after the header; its length is wrong
    write("assets/background.png", background);
    std::string noise;
    // Each frame has a valid header, so the file passes for an MP3 when it loads, and a body that
    // makes no sense to the decoder. The body is computed, not random, so every run decodes the
    // same bytes; it starts at 4, after the header.
    for (int frame = 0; frame < 300; ++frame) {
        noise += "\xFF\xFB\x90\x64";  // 128 kbit/s at 44.1 kHz: 417 bytes a frame
        for (int i = 4; i < 417; ++i) noise += static_cast<char>((frame * 7919 + i * 104729) >> 3);
    }
    for (const char* sound : {"menusound.mp3", "gamesound.mp3", "socf.mp3"})
        write("assets/" + std::string(sound), noise);

    // The screenshot forces the background to be drawn, and so decoded. The second run has no
    // --headless and uses SDL's dummy drivers, so the sounds are played without a real device.
    EXPECT_EQ(program("--headless --frames 2 --screenshot 1:" + file("shot.png") + " --assets " + assets.string()), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(program("--frames 60 --assets " + assets.string(), "", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"), 0);
    EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace bw::test
