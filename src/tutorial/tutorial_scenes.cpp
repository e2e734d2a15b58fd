// The stand-alone tutorial scenes: one scene class on the game's tutorial step machine, with a
// row of settings per scene. Each row states only how it differs from the row it follows.
#include "tutorial/tutorial_scenes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/collision_layers.h"
#include "game/globals.h"

namespace bw {
namespace {

// Entered over a running game, a tutorial keeps its bodies apart from the game's: neither side
// pushes the other's heroine off her floor.
constexpr layer::Membership kBodies = layer::tutorialOnly;

struct TutorialSceneRow {
    std::string name;
    TutorialRules rules;
    bool onGameNames = false;              // the game's runner and world, and a step record of its own
    std::optional<double> storyState;      // wincon of a story shown first; none: no story in this scene
    bool startScreen = false;              // a band and an apple over the story at load
    std::string playScene;                 // what play enters while no runner game runs; "": none
    std::string storyScene;                // what the story button enters; "": the story again in this scene
    bool buildOnlyWithoutHeroine = false;  // the world images and heroine made only while none is held
};

class TutorialScene : public Scene {
public:
    explicit TutorialScene(TutorialSceneRow row)
        : Scene(row.name),
          row_(std::move(row)),
          tutorial_(
              row_.rules, kBodies,
              {.play = [this](const TouchEvent&) { startGame(); },
               .stepsAgain = [this](const TouchEvent&) { restartTutorialSteps(); },
               .storyAgain = [this](const TouchEvent&) { showStoryAgain(); },
               // Once the story scene has been entered it builds nothing again: no button leads there.
               .storyLeadsNowhere = [this] { return !row_.storyScene.empty() && scenes().loaded(row_.storyScene); }},
              row_.onGameNames) {}

    void load() override {
        Globals& s = g();
        const TutorialRecords p = tutorial_.records();
        physics().start(0, 6);
        if (row_.storyState) {
            makeContinueSheet(s.sheets);
            s.screens.wincon = kFirstScreen;
        }
        const bool reuse = row_.buildOnlyWithoutHeroine && p.rz.hero;
        buildWorldLayers(p.wz, reuse);
        startAfresh(p);
        buildGroundStrip(p.wz);
        buildTopLine(p.wz, kBodies);
        makeGameSheets(s.sheets);
        makeMenuSheets(s.sheets);
        tutorial_.makeHeroine(reuse);
        if (row_.buildOnlyWithoutHeroine) {
            p.rz.hero.setVisible(true);
            setWorldButCloudsVisible(p.wz, true);
        }
        makeFirstTutorialText(p.t, p.rz, FirstTextMaking::anew, p.rz.hero.y() - 120);
        if (row_.storyState) buildStory();
        if (row_.startScreen) buildStartScreen(s.screens, [this](const TouchEvent&) { showStory(); });
        tutorial_.startPanelBlink();
        tutorial_.registerListeners();
        input().addFrameListener([this] { tutorialLoop(); });
        scenes().setRecycleOnSceneChange(true);
    }

    // ---- frame ----

    void tutorialLoop() {
        const TutorialRecords p = tutorial_.records();
        // A hidden heroine's throws stay out of sight, wherever the tutorial stands.
        if (rules().atPlay == TutorialAtPlay::hideButClouds && p.rz.hero && !p.rz.hero.visible())
            for (Obj& apple : p.rz.herattack) apple.setVisible(false);
        if (tutorial_.inState()) tutorial_.runSteps();
    }

    // ---- screens ----

    void showStory() {
        g().screens.wincon = *row_.storyState;
        removeFirstScreen(g().screens);
    }
    void startTutorial() {
        Screens& sc = g().screens;
        // The continue button lies under the start screen from load on: it acts only while the story is up.
        if (sc.wincon != *row_.storyState) return;
        sc.wincon = *rules().tutorialState;
        removeStoryScreen(sc);
    }
    void startGame() {
        tutorial_.closeForGame();
        // Where a runner game already runs beneath, it goes on instead of a second one on its records.
        if (!row_.playScene.empty() && !g().runner.hero) scenes().enter(row_.playScene);
    }
    void restartTutorialSteps() { tutorial_.replaySteps(); }
    void showStoryAgain() {
        if (row_.storyScene.empty()) {
            g().screens.wincon = *row_.storyState;
            tutorial_.clearPass();
            buildStory();
            return;
        }
        TutorialSteps& t = tutorial_.records().t;
        removeTutorialMenu(t);
        // A hidden world scrolls on beneath the story; a removed one is over.
        if (rules().atPlay != TutorialAtPlay::hideButClouds) t.ovalcz = 1;
        tutorial_.endAtPlay();
        scenes().enter(row_.storyScene);
    }

private:
    const TutorialRules& rules() const { return row_.rules; }
    void buildStory() {
        Globals& s = g();
        buildNewStoryScreen(s.screens, s.sheets, [this](const TouchEvent&) { startTutorial(); });
    }
    // A later tutorial scene on the same records starts from their load values.
    static void startAfresh(const TutorialRecords& p) {
        resetTutorialRun(p.t, p.rz);
        p.rz.lefx = p.rz.tcx = p.rz.lefxm = p.rz.tcmx = std::nullopt;
        p.rz.temy = {};
        p.rz.hrr = std::nullopt;
        resetBuildCursors(p.wz);
    }

    TutorialSceneRow row_;
    TutorialRunner tutorial_;  // on the row's records, by its rules
};

// What every stand-alone tutorial has against the game scene's.
TutorialRules standAloneRules() {
    TutorialRules r;
    r.jumpRise = 135;
    r.platformLifts = false;
    r.applesExpire = false;
    r.frameMakesFirstText = FirstTextMaking::anew;
    r.entry.replayMakesText = WhenToRun::never;
    r.atPlay = TutorialAtPlay::removeButClouds;
    return r;
}

std::vector<TutorialSceneRow> rows() {
    std::vector<TutorialSceneRow> all;
    auto add = [&all](const TutorialSceneRow& before, const char* name, auto&& change) {
        TutorialSceneRow row = before;
        row.name = name;
        change(row);
        all.push_back(row);
        return row;
    };

    TutorialSceneRow standAlone;
    standAlone.rules = standAloneRules();
    const auto lasdemo = add(standAlone, "lasdemo", [](TutorialSceneRow& r) {
        r.rules.tutorialState = kTutorialAfterOpeningStory;
        r.storyState = kOpeningStoryScreen;
        r.playScene = "topuy1";
    });
    add(lasdemo, "lasdemo1", [](TutorialSceneRow& r) {
        r.rules.tutorialState = kTutorialScreen;
        r.storyState = kStoryScreen;
        r.startScreen = true;
    });

    const auto demosi = add(standAlone, "demosi", [](TutorialSceneRow& r) {
        TutorialRules& d = r.rules;
        d.tutorialState = std::nullopt;
        d.nextButtons = NextButtons::eachOwnGesture;
        d.boostNeedsJump = false;
        d.throws = TutorialThrows::twoSlots;
        d.stepsAgainKeepsApples = true;
        d.nextButton3At = {300, 100};
        d.playButtonAt = {250, 78};
        d.stepsAgainButtonAt = {250, 156};
        d.storyButton = StoryButton::none;
        r.playScene = "topuy";
    });
    add(demosi, "demoso", [](TutorialSceneRow& r) { r.onGameNames = true; });
    const auto demosi1 = add(demosi, "demosi1", [](TutorialSceneRow& r) { r.playScene = "topuy1"; });
    const auto demosi2 = add(demosi1, "demosi2", [](TutorialSceneRow&) {});
    const auto demosi3 =
        add(demosi2, "demosi3", [](TutorialSceneRow& r) { r.rules.nextButtons = NextButtons::afterEarlierGestures; });
    const auto demosi4 = add(demosi3, "demosi4", [](TutorialSceneRow& r) {
        r.rules.nextButtons = NextButtons::afterOpenedSteps;
        r.rules.boostNeedsJump = true;
        r.rules.stepsAgainKeepsApples = false;
    });
    const auto demosi5 = add(demosi4, "demosi5", [](TutorialSceneRow& r) {
        const TutorialRules reference;
        r.rules.throws = reference.throws;
        r.rules.nextButton3At = reference.nextButton3At;
        r.rules.playButtonAt = reference.playButtonAt;
        r.rules.stepsAgainButtonAt = reference.stepsAgainButtonAt;
    });
    const auto demosi6 = add(demosi5, "demosi6", [](TutorialSceneRow& r) {
        r.rules.storyButton = StoryButton::still;
        r.storyScene = "storio";
    });
    add(demosi6, "demosi7", [](TutorialSceneRow& r) {
        r.rules.storyButton = StoryButton::blinking;
        r.rules.atPlay = TutorialAtPlay::hideButClouds;
        r.buildOnlyWithoutHeroine = true;
    });
    return all;
}

}  // namespace

void registerStandAloneTutorials() {
    for (const TutorialSceneRow& row : rows())
        SceneManager::registerScene(row.name, [row] { return std::make_unique<TutorialScene>(row); });
}

void registerTutorialScenes() {
    registerTitleStoryHeartScenes();
    registerStandAloneTutorials();
}

}  // namespace bw
