#pragma once
// A run started as the program starts it (start-up, with the social login and its replies), the
// title's play button tapped, and played to 39.1 s: the shop, both monsters, their attacks and an
// apple wave are on the field. Health is kept up so that the game never ends.
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/scenes.h"
#include "main/startup.h"
#include "platform/engine.h"
#include "versions/versions.h"

namespace bw::test {

inline RunConfig busyGameConfig() {
    RunConfig config;
    config.assetDir = BRIMWOOD_ASSETS;
    return config;
}

struct BusyGame {
    BusyGame() : run(busyGameConfig()) {
        resetGlobals();
        registerGameScenes();
        registerVersionScenes();
        startUp();
        for (int i = 0; i < 3; ++i) frame();
        for (Phase phase : {Phase::began, Phase::ended}) run.input.queueTouch({phase, 240, 250, 240, 250});
        while (run.clock.nowMs() < 39100) frame();
    }
    bool busy() const {
        const Globals& s = g();
        return s.screens.wincon == kGameScreen && s.monsters.monster && s.monsters.monstergn && s.shop.shop;
    }
    void frame() {
        g().hud.health = 5;
        run.runFrame();
    }
    Engine run;
};

// What a frame may change without being steady: objects made or removed, texts, timers, and
// anything written to the trace (sounds, ads, log lines).
struct Outward {
    std::vector<Obj> objects;
    std::string texts;
    std::uint64_t timersMade = 0;
    std::size_t traceLines = 0;

    explicit Outward(const Engine& run) {
        for (std::uint32_t id : run.stage.order()) {
            objects.push_back(run.stage.handleOf(id));
            if (run.stage.at(id).kind == ObjectKind::text) texts += run.stage.at(id).source + '\n';
        }
        timersMade = run.timers.made();
        traceLines = run.trace.lines().size();
    }
    bool operator==(const Outward&) const = default;
};

}  // namespace bw::test
