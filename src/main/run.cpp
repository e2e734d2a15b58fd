#include "main/run.h"

#include <cstdio>

#include "game/globals.h"
#include "game/scenes.h"
#include "main/startup.h"
#include "versions/versions.h"
#include "platform/engine.h"
#include "platform/sdl/window.h"
#include "tutorial/tutorial_scenes.h"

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

int fail(const std::exception& e, int status) {
    std::fflush(stdout);
    std::fprintf(stderr, "brimwood: %s\n", e.what());
    return status;
}

}  // namespace

int runBrimwood(const Options& options) {
    try {
        RunConfig config;
        config.seed = options.seed;
        config.assetDir = options.assetDir;
        config.platformName = options.platform;
        config.echoLog = !options.headless;
        Engine engine(config);
        resetGlobals();
        registerGameScenes();
        registerVersionScenes();
        registerTutorialScenes();

        if (options.headless) {
            HeadlessPlan plan = options.record;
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
        return fail(e, 2);
    } catch (const UnknownScene& e) {
        return fail(e, 2);
    } catch (const AssetError& e) {
        return fail(e, 3);
    } catch (const std::exception& e) {
        return fail(e, 1);
    }
}

}  // namespace bw
