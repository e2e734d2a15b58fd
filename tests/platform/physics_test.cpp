#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <functional>

#include "engine_fixture.h"

namespace bw {
namespace {

struct Hit {
    std::string self, other;
    Phase phase;
};

// A 40 x 20 floor at y 300 and boxes that fall onto it.
class PhysicsTest : public test::EngineTest {
protected:
    PhysicsTest() {
        run->physics.start(0, 6);
        floor = box("floor", 100, 300);
        floor.addBody({});
        listen(floor);
    }

    Obj fallingBox(const std::string& name, double x, double y, int group = 0, std::uint32_t batch = 0) {
        Obj o = run->stage.newImage(name, "box10x10.png", x, y);
        o.addBody({.type = BodyType::dynamicBody, .group = group, .batch = batch});
        listen(o);
        return o;
    }

    void listen(Obj o) {
        o.setCollisionListener([this](const CollisionEvent& e) {
            hits.push_back({e.self.name(), e.other.name(), e.phase});
        });
    }

    Obj floor;
    std::vector<Hit> hits;
};

TEST_F(PhysicsTest, EachPhaseGoesOnceToBothObjects) {
    Obj crate = fallingBox("crate", 100, 270);
    frames(60);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].phase, Phase::began);
    EXPECT_EQ(hits[1].phase, Phase::began);
    EXPECT_EQ(hits[0].self, hits[1].other);
    EXPECT_EQ(hits[0].other, hits[1].self);
    EXPECT_NEAR(crate.y(), 285, 1);  // resting on the floor

    crate.setY(100);  // lifted away: the contact ends once
    frames(2);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[2].phase, Phase::ended);
    EXPECT_EQ(hits[3].phase, Phase::ended);
}

TEST_F(PhysicsTest, NothingIsDeliveredForAnObjectRemovedByAnEarlierHandler) {
    Obj crate = fallingBox("crate", 100, 270);
    // Whichever handler runs first removes the other object: the second gets nothing,
    // and the end of the contact that DestroyBody causes reaches no one.
    crate.setCollisionListener([&](const CollisionEvent& e) {
        hits.push_back({e.self.name(), e.other.name(), e.phase});
        floor.remove();
    });
    floor.setCollisionListener([&](const CollisionEvent& e) {
        hits.push_back({e.self.name(), e.other.name(), e.phase});
        crate.remove();
    });
    frames(60);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].phase, Phase::began);
    EXPECT_NE(crate.exists(), floor.exists());
}

TEST_F(PhysicsTest, AHandlerMayRemoveItsOwnObject) {
    Obj crate = fallingBox("crate", 100, 270);
    Obj self = crate;
    crate.setCollisionListener([self](const CollisionEvent& e) mutable {
        Obj me = e.self;
        me.remove();
        EXPECT_EQ(self.name(), "");  // the captured state is still readable after the removal
    });
    floor.setCollisionListener([&](const CollisionEvent& e) {
        hits.push_back({e.self.name(), e.other.name(), e.phase});
    });
    frames(60);
    EXPECT_FALSE(crate.exists());
    EXPECT_LE(hits.size(), 1u);  // only if the floor came first
    for (const Hit& hit : hits) EXPECT_EQ(hit.phase, Phase::began);
}

TEST_F(PhysicsTest, BodiesOfOneNegativeGroupOrOfTwoBatchesPassThroughEachOther) {
    struct Case {
        int group;
        std::uint32_t lowBatch, highBatch;
        bool meet;
    };
    const Case cases[] = {
        {-1, 0, 0, false}, {0, 0, 0, true}, {0, 1, 2, false}, {0, 2, 2, true}, {0, 0, 2, true}, {0, 1, 0, true},
    };
    for (const Case c : cases) {
        hits.clear();
        Obj low = fallingBox("low", 100, 280, c.group, c.lowBatch);
        Obj high = fallingBox("high", 100, 283, c.group, c.highBatch);  // overlapping from the start
        frames(30);
        bool met = false;
        for (const Hit& hit : hits) met = met || (hit.self == "low" && hit.other == "high");
        EXPECT_EQ(met, c.meet) << "group " << c.group << ", batches " << c.lowBatch << " and " << c.highBatch;
        // The floor, of no batch, holds up every batch.
        EXPECT_LT(low.y(), 300);
        EXPECT_LT(high.y(), 300);
        low.remove();
        high.remove();
    }
}

TEST_F(PhysicsTest, ABodyLetRestSleepsOnceStillUntilMovedOrTouched) {
    Obj resting = fallingBox("resting", 92, 270);
    resting.letRest();
    Obj awake = fallingBox("awake", 108, 270);
    frames(60);
    EXPECT_FALSE(resting.get()->body->IsAwake());
    EXPECT_TRUE(awake.get()->body->IsAwake());  // no other body sleeps
    const double y = resting.y();
    EXPECT_NEAR(y, 285, 1);
    frames(30);
    EXPECT_EQ(resting.y(), y);

    resting.setY(250);  // moved: it falls back onto the floor
    EXPECT_TRUE(resting.get()->body->IsAwake());
    frames(60);
    EXPECT_NEAR(resting.y(), 285, 1);
    EXPECT_FALSE(resting.get()->body->IsAwake());

    hits.clear();
    fallingBox("drop", 92, 265);  // touched: it wakes
    bool met = false;
    for (int f = 0; f < 30 && !met; ++f) {
        frames(1);
        for (const Hit& hit : hits) met = met || (hit.self == "drop" && hit.other == "resting");
    }
    ASSERT_TRUE(met);
    EXPECT_TRUE(resting.get()->body->IsAwake());
}

TEST_F(PhysicsTest, ARemovedBodyLeavesItsObjectAndEndsItsContactsWithoutEvents) {
    Obj crate = fallingBox("crate", 100, 270);
    frames(30);
    ASSERT_EQ(hits.size(), 2u);
    floor.removeBody();
    EXPECT_TRUE(floor.exists());
    EXPECT_FALSE(floor.hasBody());
    frames(30);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_GT(crate.y(), 320);  // nothing holds it up
    EXPECT_EQ(floor.y(), 300);
}

TEST_F(PhysicsTest, APinnedBodyDoesNotTunnelThroughAStaticFloor) {
    // 60 points a frame is Box2D's largest step; the floor is 20 thick, the box 10: a plain
    // position update would jump from above the floor to below it.
    for (bool continuous : {false, true}) {
        run->physics.world().SetContinuousPhysics(continuous);
        Obj faller = fallingBox("faller", 100, 100);
        faller.setVelocity(0, 1800);
        for (int i = 0; i < 20; ++i) {
            faller.setX(100);  // pinned every frame, as the scenes pin their heroines
            frames(1);
        }
        if (continuous)
            EXPECT_LT(faller.y(), 290) << "tunnelled";
        else
            EXPECT_GT(faller.y(), 310) << "the scenario must be one that tunnels without continuous collision";
        faller.remove();
    }
}

TEST_F(PhysicsTest, BodiesAreMovedInBox2DOnlyWhenThatChangesSomething) {
    Obj crate = fallingBox("crate", 100, 100);
    frames(1);
    struct Case {
        const char* moves;
        std::function<void()> run;
        std::uint64_t writes;
    };
    const Case cases[] = {
        {"a static body set where it is",
         [&] {
             floor.setX(100);
             floor.setY(300);
             floor.setRotation(0);
         },
         0},
        {"a static body moved, then set there twice more",
         [&] {
             floor.setX(90);
             floor.setX(90);
             floor.moveBy(0, 0);
         },
         1},
        // The step moved it: even its own place is news to the broad phase.
        {"a falling body pinned where it is", [&] { crate.setX(crate.x()); }, 1},
        {"a falling body pinned three times",
         [&] {
             crate.setX(100);
             crate.setX(100);
             crate.rotate(0);
         },
         1},
        {"a body moved, then turned",
         [&] {
             crate.moveBy(1, 0);
             crate.rotate(5);
         },
         2},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = run->physics.bodyWrites();
        c.run();
        EXPECT_EQ(run->physics.bodyWrites() - before, c.writes) << c.moves;
        frames(1);
    }
}

// A coordinate the game set reads back as set, unless the step moved it: a body falling
// straight down keeps its x and its angle, and takes its y from Box2D.
TEST_F(PhysicsTest, SetCoordinatesReadBackExactlyWhileTheStepLeavesThem) {
    struct Case {
        double x, y, rotation;
    };
    const Case cases[] = {{155, 100, 0}, {220.00001, 50, 12.5}, {116, 0, -33.3}, {0.1, 200.7, 90}, {-37.3, 10, 359.9}};
    for (const Case& c : cases) {
        Obj faller = fallingBox("faller", 0, 0);
        faller.setX(c.x);
        faller.setY(c.y);
        faller.setRotation(c.rotation);
        frames(2);
        EXPECT_EQ(faller.x(), c.x);
        EXPECT_EQ(faller.rotation(), c.rotation);
        EXPECT_GT(faller.y(), c.y);  // falling
        faller.setY(c.y);
        EXPECT_EQ(faller.y(), c.y);
        faller.remove();
    }

    Obj slider = fallingBox("slider", 155, 100);
    slider.setVelocity(30, 0);
    frames(1);
    EXPECT_NEAR(slider.x(), 156, 1e-4);  // moved by the step: Box2D's value
    EXPECT_NE(slider.x(), 156);
}

TEST_F(PhysicsTest, PositionRotationAndVelocityFollowTheObject) {
    run->physics.start(0, 0);  // again: the floor keeps its body
    EXPECT_TRUE(floor.hasBody());
    Obj slider = fallingBox("slider", 0, 0);
    slider.setVelocity(30, 0);  // one metre a second
    slider.setRotation(90);
    slider.setX(200);
    EXPECT_EQ(slider.vx(), 30);
    frames(3);
    EXPECT_NEAR(slider.x(), 203, 1e-3);
    EXPECT_NEAR(slider.rotation(), 90, 1e-3);
    EXPECT_EQ(floor.x(), 100);  // static bodies stay exactly where they were put
}

}  // namespace
}  // namespace bw
