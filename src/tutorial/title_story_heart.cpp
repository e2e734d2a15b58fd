// The title scene, the story scene and the heart scene: each builds over whatever is on screen
// and adds one touch handler, nothing else.
#include <memory>
#include <string>

#include "game/globals.h"
#include "game/names.h"
#include "tutorial/tutorial_scenes.h"

namespace bw {
namespace {

class Firle : public Scene {
public:
    Firle() : Scene("firle") {}
    void load() override {
        Screens& sc = g().screens;
        buildTitleLetters(sc);
        sc.seeins = stage().newImage("seeins", "chocapple.png", 300, 200);
        sc.seeins.setTouchListener([this](const TouchEvent&) { openStoryScene(); });
    }
    // Acts on every event that reaches the apple and never removes it.
    void openStoryScene() {
        scenes().setVariable("gloc", 0);
        scenes().enter("storio");
    }
};

class Storio : public Scene {
public:
    Storio() : Scene("storio") {}
    void load() override {
        Globals& s = g();
        makeContinueSheet(s.sheets);
        buildNewStoryScreen(s.screens, s.sheets, [this](const TouchEvent&) { continueToTutorial(); });
    }
    // The background stays under the tutorial.
    void continueToTutorial() {
        Screens& sc = g().screens;
        sc.contre.remove();
        for (Obj& line : sc.lint) line.remove();
        scenes().enter("demosi5");
    }
};

class Resscene : public Scene {
public:
    Resscene() : Scene("resscene") {}
    void load() override {
        Screens& sc = g().screens;
        sc.dif = stage().newImage("dif", "heart.png", 150, 150);
        sc.dif.setTouchListener([this](const TouchEvent&) { removeHeart(); });
    }
    void removeHeart() { g().screens.dif.remove(); }
};

}  // namespace

void registerTitleStoryHeartScenes() {
    SceneManager::registerScene("firle", [] { return std::make_unique<Firle>(); });
    SceneManager::registerScene("storio", [] { return std::make_unique<Storio>(); });
    SceneManager::registerScene("resscene", [] { return std::make_unique<Resscene>(); });
}

}  // namespace bw
