// The prototype worlds checkscene and gamescene: the windmill chocolate drop, the harmless
// monsters and the two jumps.
#include <algorithm>
#include <string>
#include <vector>

#include "game/chocolate_drop.h"
#include "game_fixture.h"

namespace bw::test {
namespace {

class PrototypeTest : public GameFixture {
protected:
    ChocolateDrop& drop() { return s().drop; }
    Obj& fan(int k) { return s().world.wfan[k]; }

    // One run of the frame handler with fan k at x and the other far off, her at x 155 exactly.
    void frameWithFanAt(int k, double x) {
        fan(k).setX(x);
        fan(1 - k).setX(3000);
        s().runner.hero.setX(155);
        scene().gameLoop();
    }
    int pieces() {
        int n = 0;
        for (const Obj& piece : drop().getchoc) n += bool(piece);
        return n;
    }
    void standOnTheFloor() {
        frames(60);
        ASSERT_GE(s().runner.hero.y(), 273);
    }
};

TEST_F(PrototypeTest, AFanDropsWhileHerXLiesInItsWindowAndTheLockIsOpen) {
    for (double x : {76.0, 77.0, 148.0, 149.0}) {
        for (double lock : {0.0, 1.0}) {
            SCOPED_TRACE(std::to_string(x) + " lock " + std::to_string(lock));
            enter("checkscene");
            drop().crecv = lock;
            frameWithFanAt(0, x);
            const bool drops = lock == 0 && (x == 77 || x == 148);
            EXPECT_EQ(pieces() > 0, drops);
            EXPECT_EQ(*drop().crecv, drops ? *drop().cnov : lock);
        }
    }
}

// Played frame by frame: wfan1 walks left one point a frame from x 322, so the frame that sees
// it at 148, the 175th, is the first with her x (exactly 155) at fan x + 7, and the drop's.
TEST_F(PrototypeTest, TheFirstFanDropsOnTheFrameItsWindowReachesHer) {
    enter("checkscene");
    while (pieces() == 0 && run->clock.frame() < 200) frames(1);
    EXPECT_EQ(run->clock.frame(), 175);
    EXPECT_EQ(fan(0).x(), 147);  // moved on once since the test
    EXPECT_EQ(s().runner.hero.x(), 155);
}

// Where each piece starts, and into which puddle slot its floor contact puts it.
TEST_F(PrototypeTest, PiecesStartAboveTheirFanAndLandInTheirSlots) {
    struct Style {
        const char* scene;
        double top, bottom;  // of the start y
        double drift;        // x moved by one frame at mava 1
    };
    for (const Style& style : {Style{"checkscene", 39.5, 189.5, 1}, Style{"gamescene", 189.5, 239.5, 0}}) {
        std::vector<bool> seen(8, false);
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            for (int k : {0, 1}) {
                SCOPED_TRACE(std::string(style.scene) + " seed " + std::to_string(seed) + " fan " + std::to_string(k));
                enter(style.scene, seed);
                frameWithFanAt(k, 100);
                const int n = static_cast<int>(*drop().cnov);
                ASSERT_EQ(pieces(), n);
                std::vector<double> startX;
                for (int p = 0; p < n; ++p) {
                    const Obj& piece = drop().getchoc[p];
                    EXPECT_GE(piece.x() - 100, 89.5);
                    EXPECT_LE(piece.x() - 100, 109.5);
                    EXPECT_GE(piece.y(), style.top);
                    EXPECT_LE(piece.y(), style.bottom);
                    startX.push_back(piece.x());
                }
                fan(k).setX(3000);
                scene().gameLoop();
                for (int p = 0; p < n; ++p) EXPECT_EQ(drop().getchoc[p].x(), startX[p] + style.drift);

                for (int p = 0; p < n; ++p) {
                    const Obj piece = drop().getchoc[p];
                    const int slot = k * 4 + (n == 1 ? 0 : p + 1);
                    contact(piece, s().world.lta[3]);
                    EXPECT_FALSE(piece);
                    EXPECT_FALSE(drop().getchoc[p]);
                    EXPECT_EQ(drop().shatt[slot].y(), 308);
                    EXPECT_EQ(drop().shatt[slot].name(), "shatt" + std::to_string(slot + 1));
                    seen[slot] = true;
                }
                for (int slot = 0; slot < 8; ++slot) {
                    const bool used = slot / 4 == k && (n == 1 ? slot % 4 == 0 : slot % 4 >= 1 && slot % 4 <= n);
                    EXPECT_EQ(bool(drop().shatt[slot]), used) << slot;
                }
            }
        }
        for (int slot = 0; slot < 8; ++slot) EXPECT_TRUE(seen[slot]) << style.scene << " slot " << slot;
    }
}

TEST_F(PrototypeTest, AnythingButTheFloorLeavesAPieceAlone) {
    enter("checkscene");
    frameWithFanAt(0, 100);
    const Obj piece = drop().getchoc[0];
    for (const Obj& other : {s().runner.hero, s().items.platform[0], s().monsters.monster}) contact(piece, other);
    contact(piece, s().world.lta[0], Phase::ended);
    EXPECT_TRUE(piece);
    for (const Obj& puddle : drop().shatt) EXPECT_FALSE(puddle);
}

// A newer drop refills the entries; a late landing of an older piece empties only its own.
TEST_F(PrototypeTest, AnOlderPieceLandingLeavesTheNewerDropsEntries) {
    enter("checkscene");
    frameWithFanAt(0, 100);
    const Obj older = drop().getchoc[0];
    drop().crecv = 0;
    frameWithFanAt(1, 100);
    const Obj newer = drop().getchoc[0];
    ASSERT_NE(older, newer);
    contact(older, s().world.lta[2]);
    EXPECT_FALSE(older);
    EXPECT_EQ(drop().getchoc[0], newer);
}

TEST_F(PrototypeTest, ThePuddleGoesAfter4000MsAndTheLockOpensAfter7000) {
    enter("checkscene");
    frames(3);
    frameWithFanAt(0, 100);
    const double dropMs = run->clock.nowMs();
    const Obj piece = drop().getchoc[0];
    untilMs(dropMs + 1000);
    contact(piece, s().world.lta[1]);
    const double puddleMs = run->clock.nowMs();
    int slot = 0;
    while (!drop().shatt[slot]) ++slot;
    const double puddleX = drop().shatt[slot].x();
    frames(1);
    EXPECT_EQ(drop().shatt[slot].x(), puddleX - 1);  // it scrolls with the world

    untilMs(puddleMs + 4000 - 34);  // the frame before
    EXPECT_TRUE(drop().shatt[slot]);
    untilMs(puddleMs + 4000);
    EXPECT_FALSE(drop().shatt[slot]);
    untilMs(dropMs + 7000 - 34);
    EXPECT_NE(*drop().crecv, 0);
    untilMs(dropMs + 7000);
    EXPECT_EQ(*drop().crecv, 0);
}

TEST_F(PrototypeTest, CheckscenesTapLiftsHer130AtOnce) {
    enter("checkscene");
    standOnTheFloor();
    const double y = s().runner.hero.y();
    scene().onHeroTap(TouchEvent{});
    EXPECT_EQ(s().runner.hero.y(), y - 130);
    EXPECT_EQ(s().runner.jcon1, 0);
    scene().onHeroTap(TouchEvent{});
    EXPECT_EQ(s().runner.hero.y(), y - 130);
}

TEST_F(PrototypeTest, GamescenesJumpLastsWhileAFloorContactDoes) {
    enter("gamescene");
    standOnTheFloor();
    Runner& r = s().runner;
    EXPECT_TRUE(s().items.wascor[0].visible());
    contact(r.hero, s().world.lta[0]);
    EXPECT_EQ(r.jcon1, 1);

    // Two taps before the next frame ask for one jump, carried out by that frame.
    const double y = r.hero.y();
    scene().onHeroTap(TouchEvent{});
    scene().onHeroTap(TouchEvent{});
    EXPECT_EQ(r.hero.y(), y);
    EXPECT_EQ(*r.updj, 1);
    scene().gameLoop();
    EXPECT_EQ(r.hero.y(), y - 130);
    EXPECT_EQ(*r.updj, 0);

    // Any contact that ends withdraws it; a floor or platform contact that begins gives it back.
    struct Step {
        Obj other;
        Phase phase;
        double jcon1;
    };
    const std::vector<Step> steps = {
        {s().world.lta[2], Phase::ended, 0},    {s().items.platform[1], Phase::began, 1},
        {s().items.ice[0], Phase::ended, 0},    {s().world.lta[5], Phase::began, 1},
        {s().items.ice[0], Phase::began, 1},    {s().monsters.monster, Phase::ended, 0},
        {s().items.wascor[0], Phase::began, 0},
    };
    for (const Step& step : steps) {
        contact(r.hero, step.other, step.phase);
        EXPECT_EQ(r.jcon1, step.jcon1) << step.other.name();
    }
    scene().onHeroTap(TouchEvent{});
    EXPECT_EQ(*r.updj, 0);
    EXPECT_TRUE(s().items.ice[0]);  // ice creams stay and count for nothing
    EXPECT_EQ(s().hud.icenos, 0);
}

TEST_F(PrototypeTest, PickupsCountForNothingAndMonstersHarmNoOne) {
    enter("checkscene");
    frames(1);
    contact(s().runner.hero, s().items.lolli[0]);
    contact(s().runner.hero, s().items.ice[0]);
    EXPECT_FALSE(s().items.lolli[0]);
    EXPECT_FALSE(s().items.ice[0]);
    EXPECT_EQ(s().hud.icenos, 1);
    EXPECT_EQ(s().hud.score, 0);
    EXPECT_EQ(s().hud.lnos, 0);
    EXPECT_EQ(count("board"), 0);
    EXPECT_EQ(count("hearti[1]"), 0);

    scene().spawnGreenMonster();
    EXPECT_EQ(s().monsters.monstergn.x(), 400);
    EXPECT_EQ(s().monsters.monstergn.y(), 210);
    EXPECT_FALSE(s().monsters.mghealth);
}

// Heights from 91 to 250, at load and at recycling; the runners' stop at 210.
TEST_F(PrototypeTest, PlatformsStandHigherInThePrototypes) {
    for (const char* name : {"checkscene", "topuy"}) {
        double highest = 0;
        for (std::uint64_t seed = 1; seed <= 15; ++seed) {
            enter(name, seed);
            s().items.platform[2].setX(-200);
            scene().gameLoop();
            for (int p = 0; p < 3; ++p)
                for (double height : {s().items.plapo[p], *s().items.lrav[p]}) {
                    EXPECT_GE(height, 91);
                    highest = std::max(highest, height);
                }
        }
        EXPECT_EQ(highest > 210, std::string(name) == "checkscene") << name << " " << highest;
        EXPECT_LE(highest, 250);
    }
}

// The load-time monster walks on through her and leaves 200 left of her.
TEST_F(PrototypeTest, AMonsterPassesHer) {
    enter("checkscene");
    bool passed = false;
    for (int f = 0; f < 400 && s().monsters.monster; ++f) {
        frames(1);
        if (s().monsters.monster && s().monsters.monster.x() < 150) passed = true;
    }
    EXPECT_TRUE(passed);
    EXPECT_FALSE(s().monsters.monster);
    EXPECT_EQ(s().hud.health, 5);
    EXPECT_NEAR(s().runner.hero.x(), 155, 0.001);
}

}  // namespace
}  // namespace bw::test
