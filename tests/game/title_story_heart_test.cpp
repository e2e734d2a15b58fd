// The title, story and heart scenes, entered straight by name.
#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace bw::test {
namespace {

class TitleStoryHeart : public GameFixture {
protected:
    // Names of the objects on the stage, back to front.
    std::vector<std::string> stageNames() {
        std::vector<std::string> names;
        for (std::uint32_t id : run->stage.order()) names.push_back(run->stage.at(id).name);
        return names;
    }
    // Gives the backmost match when a name occurs more than once. A missing name throws, so the
    // test stops with that name in the message.
    const DisplayObject& named(const std::string& name) {
        for (std::uint32_t id : run->stage.order())
            if (run->stage.at(id).name == name) return run->stage.at(id);
        throw std::runtime_error("nothing named " + name);
    }
    // False both for a field that is absent and for one with another value; the first field of
    // that name decides.
    bool stateHas(const std::string& field, double value) const {
        for (const auto& [name, v] : run->state())
            if (name == field) return v == value;
        return false;
    }
};

TEST_F(TitleStoryHeart, EachSceneBuildsItsObjectsInOrderAtTheirPlaces) {
    struct Placed {
        const char* name;
        // Null for the lint entries, whose source is then not compared.
        const char* source;
        double x, y;
    };
    struct Case {
        const char* scene;
        std::vector<Placed> objects;  // the whole stage, back to front
    };
    const Case cases[] = {
        {"firle",
         {{"cl", "cl.png", 30, 70},
          {"al", "al.png", 78, 70},
          {"nl", "nl.png", 126, 70},
          {"dl", "dl.png", 174, 70},
          {"yl", "yl.png", 222, 70},
          {"gl", "gl.png", 285, 70},
          {"al1", "al.png", 333, 70},
          {"ll", "ll.png", 381, 70},
          {"al2", "al.png", 429, 70},
          {"sl", "sl.png", 168, 120},
          {"al3", "al.png", 216, 120},
          {"nl1", "nl.png", 264, 120},
          {"dl1", "dl.png", 312, 120},
          {"seeins", "chocapple.png", 300, 200}}},
        {"storio",
         {{"bgo1", "linio.png", 0, 80},
          {"lint1", nullptr, 240, 20},
          {"lint2", nullptr, 220, 40},
          {"lint3", nullptr, 235, 60},
          {"lint4", nullptr, 235, 80},
          {"lint5", nullptr, 235, 100},
          {"lint6", nullptr, 225, 120},
          {"lint7", nullptr, 233, 140},
          {"lint8", nullptr, 232, 160},
          {"lint9", nullptr, 225, 180},
          {"lint10", nullptr, 228, 200},
          {"lint11", nullptr, 230, 220},
          {"lint12", nullptr, 225, 240},
          {"lint13", nullptr, 225, 260},
          {"lint14", nullptr, 35, 280},
          {"contre", "conspr.png", 400, 295}}},
        {"resscene", {{"dif", "heart.png", 150, 150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        std::vector<std::string> expected;
        for (const Placed& p : c.objects) {
            expected.push_back(p.name);
            const DisplayObject& o = named(p.name);
            EXPECT_EQ(o.x, p.x) << p.name;
            EXPECT_EQ(o.y, p.y) << p.name;
            if (p.source) {
                EXPECT_EQ(o.source, p.source) << p.name;
            }
            EXPECT_EQ(o.body, nullptr) << p.name;
        }
        // Catches what the lookups by name cannot: extra objects, duplicates and a wrong order.
        EXPECT_EQ(stageNames(), expected);
        // No frame work, sound or timer of their own: frames change nothing.
        const std::size_t mark = traceMark();
        frames(20);
        EXPECT_EQ(stageNames(), expected);
        EXPECT_TRUE(effectsSince(mark).empty());
        EXPECT_EQ(run->timers.pending(), 0u);
    }
    // The loop ended in resscene, so the story is entered again to check its text style and the
    // button's first sequence.
    enter("storio");
    const DisplayObject& line = named("lint1");
    EXPECT_EQ(line.fontSize, 21);
    EXPECT_EQ(line.fill.g, 0.6);
    EXPECT_EQ(named("contre").sequences->at(0).timeMs, 300);
}

TEST_F(TitleStoryHeart, EveryEventOnTheAppleEntersTheStoryWhichIsBuiltOnce) {
    struct Case {
        const char* what;
        // The first pair is where the event happens, the second where the touch began, so the
        // second stays the same through a slide.
        std::vector<TouchEvent> touch;
        // Counts the events that land on the apple at 300, 200. A tap has two, began and ended;
        // the slide has one, its move to 300, 205, since it starts and lifts elsewhere.
        int entries;
    };
    const Case cases[] = {
        {"a tap", {{Phase::began, 300, 200, 300, 200}, {Phase::ended, 300, 200, 300, 200}}, 2},
        {"a slide across",
         {{Phase::began, 100, 300, 100, 300}, {Phase::moved, 300, 205, 100, 300}, {Phase::ended, 100, 250, 100, 300}},
         1},
        {"lifted on it", {{Phase::began, 100, 300, 100, 300}, {Phase::ended, 295, 195, 100, 300}}, 1},
        {"beside it", {{Phase::began, 100, 300, 100, 300}, {Phase::ended, 420, 300, 100, 300}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("firle");
        EXPECT_FALSE(stateHas("gloc", 0));
        const std::size_t mark = traceMark();
        // The whole touch is queued before the one frame below, so its events are handled together
        // in that frame.
        for (const TouchEvent& e : c.touch) run->input.queueTouch(e);
        frames(1);
        EXPECT_EQ(linesSince(mark, "scene.enter storio"), c.entries);
        EXPECT_EQ(stateHas("gloc", 0), c.entries > 0);
        // The leading space keeps a longer field name that ends in gloc from matching.
        EXPECT_EQ(run->dump().find(" gloc=0") != std::string::npos, c.entries > 0);
        // For the tap this is the proof of building once: two entries, yet one button and one last
        // line of text.
        EXPECT_EQ(count("contre"), c.entries > 0 ? 1 : 0);
        EXPECT_EQ(count("lint14"), c.entries > 0 ? 1 : 0);
        EXPECT_TRUE(s().screens.seeins);  // the apple stays, and acts again
    }
}

TEST_F(TitleStoryHeart, ContinueLeavesTheBackgroundAndEntersTheTutorial) {
    enter("storio");
    // Builds nothing when loaded, so the stage after the tap holds just what the story left
    // behind.
    struct StandIn : Scene {
        explicit StandIn(bool& flag) : Scene("demosi5"), entered(flag) {}
        void load() override { entered = true; }
        bool& entered;
    };
    bool entered = false;
    // The factory refers to a local of this test, so it must be replaced before the test returns.
    SceneManager::registerScene("demosi5", [&entered] { return std::make_unique<StandIn>(entered); });
    const std::size_t mark = traceMark();
    tapAndRun(s().screens.contre);
    EXPECT_EQ(stageNames(), std::vector<std::string>{"bgo1"});
    EXPECT_TRUE(entered);
    EXPECT_EQ(linesSince(mark, "scene.enter demosi5"), 1);

    // Entered again, the story builds nothing.
    engine().scenes.enter("storio");
    EXPECT_EQ(stageNames(), std::vector<std::string>{"bgo1"});
    registerTutorialScenes();  // the real one back for later tests
}

TEST_F(TitleStoryHeart, TheHeartGoesAtTheFirstTouchAndTheSceneLeadsNowhere) {
    enter("resscene");
    const std::size_t mark = traceMark();
    tapAndRun(s().screens.dif);
    EXPECT_FALSE(s().screens.dif);
    EXPECT_EQ(run->stage.size(), 0u);
    // Tapped by coordinates, as there is no object left to aim at.
    tap(150, 150);  // where the heart was
    frames(1);
    // The mark was taken after the scene was entered, so its first entry is not counted and any
    // entry found here would be a new one.
    EXPECT_EQ(linesSince(mark, "scene.enter resscene"), 0);
    EXPECT_EQ(run->scenes.current(), "resscene");
}

// ---- the way from topuy2's main menu ----

class TheWayFromTheRunner : public TitleStoryHeart {
protected:
    // topuy2 at its game over, with a stand-in "demosi5" that records its entry.
    void enterTopuy2AtGameOver() {
        enter("topuy2");
        // The count lives in the fixture rather than in the scene, so it adds up over separate
        // loads.
        SceneManager::registerScene("demosi5", [this] {
            struct StandIn : Scene {
                explicit StandIn(int& n) : Scene("demosi5"), entries(n) {}
                void load() override { ++entries; }
                int& entries;
            };
            return std::make_unique<StandIn>(demosi5Loads);
        });
        frames(30);
        // Setting the value builds nothing by itself; the frames that follow notice it and bring
        // up the game over.
        s().hud.health = 0;
        frames(2);
        ASSERT_TRUE(s().over.mmn);
    }
    void TearDown() override {
        // Done here rather than at the end of a test body, so that it also happens when a failed
        // assertion ends the test early.
        registerTutorialScenes();  // the real one back for later tests
        TitleStoryHeart::TearDown();
    }
    // Index of the backmost object of that name, or -1 when there is none, which compares below
    // every real index.
    int at(const std::string& name) {
        const std::vector<std::string> names = stageNames();
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
    // Index of the frontmost object of that name. With five objects and the match at index 3, the
    // reverse search stops one step in, four steps from rend, and 4 - 1 gives 3.
    int lastAt(const std::string& name) {
        const std::vector<std::string> names = stageNames();
        const auto found = std::find(names.rbegin(), names.rend(), name);
        return found == names.rend() ? -1 : static_cast<int>(names.rend() - found) - 1;
    }
    int demosi5Loads = 0;
};

TEST_F(TheWayFromTheRunner, TheMainMenuEntersTheTitleOverTheGameWhichRunsOnReset) {
    enterTopuy2AtGameOver();
    std::size_t mark = traceMark();
    tapAndRun(s().over.mmn);
    EXPECT_EQ(linesSince(mark, "scene.enter firle"), 1);
    EXPECT_EQ(count("cl"), 1);
    EXPECT_FALSE(s().over.mmn);
    // The same tap that opens the title also resets the game.
    EXPECT_EQ(s().hud.health, 5);
    // Game under title under the new hearts.
    EXPECT_LT(at("hero"), at("cl"));
    // The frontmost heart of that name is the one to compare, since the name may stand on the
    // stage more than once; the new row was built after the title and so lies over it.
    EXPECT_LT(at("seeins"), lastAt("hearti[5]"));
    // y grows downwards, so a larger value later means she has fallen.
    const double heroY = s().runner.hero.y();
    frames(10);
    EXPECT_GT(s().runner.hero.y(), heroY);  // the game runs on beneath: she drops to the floor

    // The apple opens the story, then the tutorial; the game still runs beneath.
    mark = traceMark();
    tapAndRun(s().screens.seeins);
    EXPECT_EQ(linesSince(mark, "scene.enter storio"), 2);  // the apple acts on both events of the tap
    // Even the frontmost heart is under the story's background, so the story covers the game and
    // its display.
    EXPECT_LT(lastAt("hearti[5]"), at("bgo1"));
    tapAndRun(s().screens.contre);
    // One load, although the apple entered the story twice: the continue button acts once per tap.
    EXPECT_EQ(demosi5Loads, 1);
    // The text is gone but bgo1 stays, which the order check after the next game over relies on.
    EXPECT_EQ(count("lint1"), 0);

    // A later game over is built over everything; its main menu builds no second title.
    s().hud.health = 0;
    frames(2);
    EXPECT_LT(at("bgo1"), lastAt("mmn"));
    mark = traceMark();
    tapAndRun(s().over.mmn);
    EXPECT_EQ(linesSince(mark, "scene.enter firle"), 1);
    // The scene is entered a second time, yet the count stays at one because the letters of the
    // first title are still on the stage.
    EXPECT_EQ(count("cl"), 1);
    EXPECT_EQ(s().hud.health, 5);
    EXPECT_EQ(count("mmn"), 0);
}

}  // namespace
}  // namespace bw::test
