/*
 * Pins down the order of work within a frame, the span in which an engine is the current one, and
 * the repeatability of seeded random numbers. For the order, one frame is given work of several
 * kinds, and each callback adds its name to a shared list.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace bw {
namespace {

using test::EngineTest;

TEST_F(EngineTest, AFrameRunsTouchesTimersListenersThenPhysics) {
    std::vector<std::string> order;
    run->physics.start(0, 6);
    Obj floor = box("floor", 100, 300);
    floor.addBody({});
    // The floor's top edge is at 300 - 10 = 290 and the crate's bottom edge at 286 + 5 = 291, so
    // the first physics step already finds a contact.
    Obj crate = run->stage.newImage("crate", "box10x10.png", 100, 286);  // already overlapping the floor
    crate.addBody({BodyType::dynamicBody});
    crate.setCollisionListener([&](const CollisionEvent&) { order.push_back("collision"); });
    run->input.addScreenTouchListener([&](const TouchEvent&) { order.push_back("touch"); });
    run->input.addFrameListener([&] { order.push_back("frame"); });
    run->timers.after(0, 1, [&] { order.push_back("timer"); });
    run->social.login("1", [&](const SocialEvent&) { order.push_back("social"); }, {});
    run->input.queueTouch({});
    frames(1);
    // The callbacks were registered in a different order, so this one is the frame's own.
    EXPECT_EQ(order, (std::vector<std::string>{"social", "touch", "timer", "frame", "collision"}));
}

TEST(Engine, IsCurrentForItsLifetime) {
    EXPECT_FALSE(hasEngine());
    EXPECT_THROW(engine(), std::logic_error);
    {
        RunConfig config;
        config.assetDir = test::testAssetDir();
        config.platformName = "Android";
        Engine run(config);
        EXPECT_EQ(&engine(), &run);
        EXPECT_EQ(run.device.platformName(), "Android");
        EXPECT_EQ(run.assets.dir(), test::testAssetDir());
    }
    EXPECT_FALSE(hasEngine());
    Obj nothing;
    nothing.setX(1);  // no engine: still harmless
    EXPECT_EQ(nothing.x(), 0);
}

TEST(Engine, TheSeedFixesTheRandomNumbers) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int value = a.between(-3, 3);
        EXPECT_EQ(value, b.between(-3, 3));
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 3);
        // With seven possible values two seeds often agree on a draw, so one difference in the
        // hundred is enough.
        differs = differs || value != c.between(-3, 3);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace bw
