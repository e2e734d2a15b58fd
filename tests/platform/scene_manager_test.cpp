#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace bw {
namespace {

int built = 0;
int loads = 0;

struct Counting : Scene {
    Counting() : Scene("counting") { ++built; }
    void load() override {
        ++loads;
        // The load runs inside the entry: objects made here are on the stage at once.
        stage().newImage("fromLoad", "box10x10.png", 0, 0);
    }
};

using test::EngineTest;

TEST_F(EngineTest, FirstEntryBuildsAndLoadsLaterEntriesOnlySwitch) {
    SceneManager::registerScene("counting", [] { return std::make_unique<Counting>(); });
    SceneManager::registerScene("other", [] { return std::make_unique<Counting>(); });
    built = loads = 0;

    run->scenes.enter("counting");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(run->stage.size(), 1u);
    run->scenes.enter("other");
    run->scenes.enter("counting");
    EXPECT_EQ(built, 2);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(run->scenes.current(), "counting");
    EXPECT_EQ(run->stage.size(), 2u);  // nothing of the earlier scene goes away
    EXPECT_EQ(run->trace.lines(),
              (std::vector<std::string>{"0 scene.enter counting", "0 scene.enter other", "0 scene.enter counting"}));

    // A missing scene is logged and changes nothing; the caller goes on.
    EXPECT_FALSE(run->scenes.enter("nowhere"));
    EXPECT_EQ(run->scenes.current(), "counting");
    EXPECT_EQ(run->stage.size(), 2u);
    EXPECT_EQ(run->trace.lines().back(), "0 log no scene named \"nowhere\"");

    run->scenes.clear();
    EXPECT_FALSE(run->scenes.loaded("counting"));
    EXPECT_TRUE(SceneManager::isRegistered("counting"));
    run->scenes.enter("counting");
    EXPECT_EQ(loads, 3);
}

}  // namespace
}  // namespace bw
