#include "game/world.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace bw::test {
namespace {

class WorldTest : public GameFixture {
protected:
    void SetUp() override { enter("topuy33"); }
    WorldCopy& w() { return s().world; }
    void scroll(int points, double speed = 1) {
        for (int i = 0; i < points; ++i) scrollWorld(w(), speed);
    }
    // The drawing position of the object made under this name.
    std::size_t drawn(const std::string& name) {
        const auto& order = run->stage.order();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (run->stage.at(order[i]).name == name) return i;
        ADD_FAILURE() << name << " is not on the stage";
        return 0;
    }
    // True when the pieces stand exactly `step` apart and cover the field from x 0 to 480.
    template <std::size_t N> static bool unbroken(const std::array<Obj, N>& pieces, double step) {
        std::vector<double> xs;
        for (const Obj& p : pieces) xs.push_back(p.x());
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i)
            if (std::abs(xs[i] - xs[i - 1] - step) > 1e-9) return false;
        return xs.front() - step / 2 <= 0 && xs.back() + step / 2 >= 480;
    }
};

TEST_F(WorldTest, TheLoadBuildsInDrawingOrder) {
    const char* backToFront[] = {
        "bac1",   "cloud1",    "cloud10",  "house1", "mount5",    "mount13",    "tree1",    "cicle2",  "tree6",
        "lolli1", "platform1", "wascor",   "ice1",   "ground[1]", "ground[8]",  "lta[1]",   "lta[10]", "board",
        "weapt",  "hero",      "monster1", "bac1z",  "tree6z",    "groundz[1]", "ltaz[10]", "heroz",   "fistepz",
        "bgo1",   "lint14",    "contre",   "vfirb",  "cl",        "vfirbu",     "vfirbu1",
    };
    for (std::size_t i = 1; i < std::size(backToFront); ++i)
        EXPECT_LT(drawn(backToFront[i - 1]), drawn(backToFront[i]))
            << backToFront[i - 1] << " under " << backToFront[i];

    struct Place {
        const Obj& object;
        double x, y;
    };
    const WorldCopy& z = s().worldz;
    const Place places[] = {
        {w().bac[1], 1150, 240},    {w().cloud[9], 1050, 130}, {w().house[9], 2290, 300}, {w().mount[4], 580, 323},
        {w().mount[12], 1700, 273}, {w().tree[3], 1080, 240},  {w().wfan[1], 1322, 215},  {w().ground[7], 1272, 316},
        {w().lta[9], 1751, 310},    {z.cloud[4], 480, 130},    {z.tent[0], 512, 245},     {z.lta[0], 50, 310},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.object.name());
        EXPECT_EQ(p.object.x(), p.x);
        EXPECT_EQ(p.object.y(), p.y);
    }
    EXPECT_TRUE(w().lta[0].hasBody());
    EXPECT_FALSE(w().ground[0].hasBody());
}

TEST_F(WorldTest, GroupsLeapfrogAtTheirThresholds) {
    scroll(610);  // cloud group 1 jumps behind group 2
    EXPECT_EQ(w().cloud[0].x(), 640);
    const double offsets[5] = {0, 150, 260, 330, 380};
    for (int k = 1; k < 5; ++k) EXPECT_EQ(w().cloud[k].x() - w().cloud[0].x(), offsets[k]);

    scroll(94);  // 704: ground tile 5 at 40, tiles 1 to 4 right behind tile 8
    EXPECT_EQ(w().ground[4].x(), 40);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w().ground[k].x(), 744 + 176 * k);

    scroll(96);  // 800: bac1 behind bac2
    EXPECT_EQ(w().bac[0].x(), 1150);

    scroll(145);  // 945: top-line segment 6 at 50, segments 1 to 5 behind segment 10
    EXPECT_EQ(w().lta[5].x(), 50);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w().lta[k].x(), 995 + 189 * k);
    EXPECT_DOUBLE_EQ(w().wfan[0].rotation(), 945 * 2.0);  // 2 degrees clockwise a frame
}

TEST_F(WorldTest, SceneryGroupsFollowTheirMountains) {
    scroll(1020);  // tree3 at -100: group 1 stays where it was, its far houses drop out of sight
    EXPECT_EQ(w().tree[0].x(), w().mount[0].x() - 20);
    EXPECT_EQ(w().tree[2].x(), -100);
    EXPECT_EQ(w().house[3].y(), 239);
    EXPECT_EQ(w().house[4].y(), 300);

    scroll(1000);  // tree6 at -100: group 2's houses take their offsets from tree4
    EXPECT_EQ(w().tree[5].x(), -100);
    EXPECT_EQ(w().house[9].x(), -270);
    EXPECT_EQ(w().house[8].x(), -390);

    // mount7 reaches -200 after 1050 points: the group goes to 1100, its scenery a frame later.
    WorldTest::SetUp();
    scroll(1050);
    EXPECT_EQ(w().mount[0].x(), 1100);
    EXPECT_EQ(w().mount[4].x(), 1380);
    scroll(1);
    EXPECT_EQ(w().tree[0].x(), w().mount[0].x() - 20);
}

TEST_F(WorldTest, TheFloorNeverOpensAGap) {
    for (double speed : {1.0, 3.0}) {
        SetUp();
        for (int i = 0; i < 3000; ++i) {
            scrollWorld(w(), speed);
            ASSERT_TRUE(unbroken(w().ground, 176)) << "ground at step " << i << " speed " << speed;
            ASSERT_TRUE(unbroken(w().lta, 189)) << "top line at step " << i << " speed " << speed;
        }
    }
}

TEST_F(WorldTest, NothingScrollsOnTheTitleOrTheStory) {
    const double cloud = w().cloud[0].x(), tutorialCloud = s().worldz.cloud[0].x();
    frames(60);
    toStory();
    frames(60);
    EXPECT_EQ(w().cloud[0].x(), cloud);
    EXPECT_EQ(s().worldz.cloud[0].x(), tutorialCloud);
    EXPECT_EQ(w().wfan[0].rotation(), 0);
    EXPECT_NEAR(s().runner.hero.x(), kHeroColumn, 0.01);
    EXPECT_GE(s().runner.hero.y(), kFloorY);  // settled on the floor meanwhile
}

// The timers count from the load: a game started 13 s after it meets its first apple wave at
// 14 s and its first ice creams at 22 s.
TEST_F(WorldTest, SpawnersCountFromTheLoad) {
    untilMs(13000);
    startGameNow();
    EXPECT_FALSE(s().items.ice[0]);  // the pair of the load went at 10 s
    untilMs(13950);
    EXPECT_FALSE(s().items.wea[0]);
    untilMs(14000);
    EXPECT_TRUE(s().items.wea[0]);
    untilMs(21950);
    EXPECT_FALSE(s().items.ice[0]);
    untilMs(22000);
    EXPECT_TRUE(s().items.ice[0] && s().items.ice[1]);
}

}  // namespace
}  // namespace bw::test
