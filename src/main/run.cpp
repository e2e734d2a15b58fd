/*
 * Carries out one launch and turns its outcome into an exit status. Help and the scene list are
 * answered first and return early; otherwise the asset folder is checked, the engine is built,
 * globals are reset and scenes registered, and then a headless runner or a window enters the first
 * scene and runs. Errors further down travel as exceptions to the handlers at the end, each of
 * which picks a status.
 */
#include "main/run.h"

#include <cstdio>

#include "game/globals.h"
#include "main/every_scene.h"
#include "main/startup.h"
#include "platform/engine.h"
#include "platform/headless/output_file.h"
#include "platform/quoted.h"
#include "platform/sdl/window.h"

namespace bw {
namespace {

void begin(const std::string& scene) {
    if (scene.empty()) {
        startUp();
    } else {
        // Only a handler's scene change goes on past a missing name; the command line stops.
        if (!SceneManager::isRegistered(scene)) throw UnknownScene(scene);
        scenes().enter(scene);
    }
}

int fail(const std::string& message, int status) {
    // Flushes standard output first, so that text already printed does not turn up after the error
    // message.
    std::fflush(stdout);
    std::fprintf(stderr, "brimwood: %s\n", message.c_str());
    return status;
}

// What --help and --list-scenes print; a failed write is an error like any other.
int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    finishWriting(stdout, "standard output");
    return 0;
}

}  // namespace

int runBrimwood(const Options& options) {
    try {
        if (options.help) return print(usageText());
        if (options.listScenes) {
            // Listing needs only the registrations, so it is answered without an Engine or a look
            // at the asset folder.
            registerEveryScene();
            std::string names;
            for (const std::string& name : SceneManager::registeredNames()) names += name + "\n";
            return print(names);
        }
        // A wrong folder is the command line's fault, not the first image's that is not in it.
        if (!options.assetDir.empty()) {
            const std::string problem = assetFolderProblem(options.assetDir);
            if (!problem.empty()) return fail(problem, 2);
        }
        RunConfig config;
        config.seed = options.seed;
        config.assetDir = options.assetDir;
        config.platformName = options.platform;
        config.echoLog = !options.headless;
        Engine engine(config);
        resetGlobals();
        registerEveryScene();

        if (options.headless) {
            HeadlessPlan plan = options.record;
            // The parser leaves the frame count out of the record, so it is filled in here, with
            // the same default the parser checked the recorded frames against.
            plan.frames = options.frames.value_or(kDefaultHeadlessFrames);
            HeadlessRunner runner(engine, plan);
            begin(options.scene);
            runner.run();
        } else {
            Window window(engine);
            begin(options.scene);
            window.run(options.frames.value_or(Window::kNoFrameLimit));
        }
        return 0;
    } catch (const InputScriptError& e) {
        return fail(e.what(), 2);
    } catch (const UnknownScene& e) {
        return fail("no scene named " + quotedWord(e.scene) + " (brimwood --list-scenes lists them)", 2);
    } catch (const DamagedInputScript& e) {
        return fail(e.what(), 3);
    } catch (const AssetError& e) {
        return fail(e.what(), 3);
    } catch (const std::exception& e) {
        // Handlers are tried in order, so this general one has to stay last or it would take the
        // errors above that derive from std::exception.
        return fail(e.what(), 1);
    }
}

}  // namespace bw
