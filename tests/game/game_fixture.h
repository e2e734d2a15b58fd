#pragma once
// A headless run of one game scene, driven frame by frame from a test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/scenes.h"
#include "game/topuy33.h"
#include "main/every_scene.h"
#include "platform/engine.h"
#include "platform/headless/script_player.h"
#include "tutorial/tutorial_scenes.h"
#include "versions/versions.h"

namespace bw::test {

class GameFixture : public ::testing::Test {
protected:
    // Starts a fresh run and enters the scene (its load runs at once, as frame 0).
    void enter(const std::string& scene = "topuy33", std::uint64_t seed = 1, const std::string& platform = "") {
        registerEveryScene();
        RunConfig config;
        config.seed = seed;
        config.platformName = platform;
        config.assetDir = BRIMWOOD_TEST_ASSETS;
        run = std::make_unique<Engine>(config);
        resetGlobals();
        engine().scenes.enter(scene);
    }

    void TearDown() override { run.reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) run->runFrame();
    }
    // Runs frames until the clock has reached ms after the load.
    void untilMs(double ms) {
        while (run->clock.nowMs() < ms) run->runFrame();
    }

    void touch(Phase phase, double x, double y, double xStart, double yStart) {
        run->input.queueTouch({phase, x, y, xStart, yStart});
    }
    // Plays an input script through frame `lastFrame`, as a headless run plays it.
    void playScript(const std::string& script, std::int64_t lastFrame) {
        ScriptPlayer touches(InputScript(script, "touches"));
        for (std::int64_t frame = 1; frame <= lastFrame; ++frame) {
            touches.queueTouchesOf(frame, run->input);
            frames(1);
        }
    }
    // A tap delivered in the next frame.
    void tap(double x, double y) {
        touch(Phase::began, x, y, x, y);
        touch(Phase::ended, x, y, x, y);
    }
    // A tap, and the frame that delivers it.
    void tapAndRun(double x, double y) {
        tap(x, y);
        frames(1);
    }
    // A tap on a button where it stands, and the frame that delivers it.
    void tapAndRun(const Obj& button) {
        ASSERT_TRUE(button);
        tapAndRun(button.x(), button.y());
    }
    // Runs frames until done() holds, at most a minute of play.
    template <class F> void until(F done) {
        for (int i = 0; i < 1800 && !done(); ++i) frames(1);
        ASSERT_TRUE(done());
    }
    // Runs frames until the heroine's jump is armed (she stands on her floor), for at most 4 s.
    void untilJumpArmed(const Runner& r) {
        for (int k = 0; k < 120 && r.jcon1 != 1; ++k) frames(1);
        ASSERT_EQ(r.jcon1, 1);
    }
    // A finger's first touch on a button, between frames, so that what its handler sets can be
    // read before the physics moves anything.
    void pressBetweenFrames(const Obj& button) {
        ASSERT_TRUE(button);
        const auto listener = button.get()->onTouch;
        ASSERT_TRUE(listener);
        (*listener)({Phase::began, button.x(), button.y(), button.x(), button.y()});
    }
    // A swipe from (x0, y) to (x1, y): began, one moved, ended, all in the next frame.
    void swipe(double x0, double x1, double y = 160) {
        touch(Phase::began, x0, y, x0, y);
        touch(Phase::moved, x1, y, x0, y);
        touch(Phase::ended, x1, y, x0, y);
    }

    // Makes two objects touch as the physics would report it: the contact's phase goes to a's
    // listener, then to b's, each only while both still exist.
    static void contact(Obj a, Obj b, Phase phase = Phase::began) {
        deliver(a, b, phase);
        deliver(b, a, phase);
    }
    static void deliver(Obj self, Obj other, Phase phase) {
        if (!self || !other || !self.get()->onCollision) return;
        const auto listener = self.get()->onCollision;  // the handler may remove its own object
        (*listener)({phase, self, other});
    }

    // Puts the scene straight into a running game, as the title's play button would.
    void startGameNow() {
        auto* scene = dynamic_cast<Topuy33*>(current());
        ASSERT_NE(scene, nullptr);
        scene->startGame(TouchEvent{});
    }

    Topuy33& scene() { return dynamic_cast<Topuy33&>(*current()); }

    // Each way there goes through the buttons as a player would touch them, but for the
    // tutorial's pass, which is the tutorial tests' own.
    void toStory() { tapAndRun(s().screens.vfirbu); }  // the title's steps or the start screen's apple
    void continueToTutorial() { tapAndRun(s().screens.contre); }
    void toTutorial() {
        toStory();
        continueToTutorial();
    }
    // The end menu opened at once, as next button 3 opens it.
    void openEndMenu() {
        scene().tutorial().showMenu();
        frames(1);
    }
    void skipToEndMenu() {
        toTutorial();
        openEndMenu();
    }
    void playFromTitle() { tapAndRun(s().screens.vfirbu1); }
    void toGameOver() {
        playFromTitle();
        frames(3);
        s().hud.health = 0;
        frames(1);
    }
    // The game state as the play button leaves it, without going through the screens.
    void setGameState() {
        s().screens.wincon = kGameScreen;
        s().hud.health = 5;
        buildHeartRow();
    }

    // Objects on the stage made under this name.
    int count(const std::string& name) {
        int n = 0;
        for (std::uint32_t id : run->stage.order()) n += run->stage.at(id).name == name;
        return n;
    }

    // Where the trace stands now, for effectsSince.
    std::size_t traceMark() const { return run->trace.lines().size(); }
    // How many trace lines since mark read what, without their frame numbers ("scene.enter topuy").
    int linesSince(std::size_t mark, const std::string& what) const {
        int n = 0;
        const std::vector<std::string>& lines = run->trace.lines();
        for (std::size_t i = mark; i < lines.size(); ++i) n += lines[i].substr(lines[i].find(' ') + 1) == what;
        return n;
    }
    // The advertising and audio lines of the trace written since mark, without their frame numbers.
    std::vector<std::string> effectsSince(std::size_t mark) const {
        std::vector<std::string> out;
        const std::vector<std::string>& lines = run->trace.lines();
        for (std::size_t i = mark; i < lines.size(); ++i) {
            const std::string line = lines[i].substr(lines[i].find(' ') + 1);
            if (line.rfind("ads.", 0) == 0 || line.rfind("audio.", 0) == 0) out.push_back(line);
        }
        return out;
    }

    Scene* current() { return run->scenes.scene(run->scenes.current()); }

    Globals& s() { return g(); }
    // The tutorial's records: the copy's, where every game scene's tutorial runs.
    TutorialSteps& t() { return s().stepsz; }
    Runner& rz() { return s().runnerz; }

    std::unique_ptr<Engine> run;
};

}  // namespace bw::test
