#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace bw {
namespace {

// Three 40 x 20 buttons stacked on one spot and two screen-wide listeners, all logging.
class TouchTest : public test::EngineTest {
protected:
    TouchTest() {
        for (const char* name : {"a", "b", "c"}) buttons.push_back(logging(box(name, 100, 100)));
        for (const char* name : {"s1", "s2"})
            run->input.addScreenTouchListener([this, name](const TouchEvent& e) { log(name, e); });
    }

    Obj logging(Obj o) {
        o.setTouchListener([this, name = o.name()](const TouchEvent& e) { log(name, e); });
        return o;
    }
    void log(const std::string& who, const TouchEvent& e) { got.push_back(who + ":" + phaseName(e.phase)); }

    void touch(Phase phase, double x, double y) {
        run->input.queueTouch({phase, x, y, 0, 0});
        frames(1);
    }
    std::vector<std::string> take() { return std::exchange(got, {}); }

    std::vector<Obj> buttons;
    std::vector<std::string> got;
};

TEST_F(TouchTest, TopmostObjectFirstThenScreenListenersInOrder) {
    touch(Phase::began, 119, 109);  // inside the corner of the 40 x 20 area
    EXPECT_EQ(take(), (std::vector<std::string>{"c:began", "b:began", "a:began", "s1:began", "s2:began"}));
    touch(Phase::began, 121, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"s1:began", "s2:began"}));
}

TEST_F(TouchTest, AreaFollowsScaleAndHiddenObjectsGetNothing) {
    buttons[0].scale(2, 2);
    buttons[1].setVisible(false);
    buttons[2].scale(0.5, 0.5);
    touch(Phase::began, 135, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:began", "s1:began", "s2:began"}));
}

TEST_F(TouchTest, AMovingTouchReachesAnObjectItSlidesOnto) {
    touch(Phase::began, 300, 100);
    touch(Phase::moved, 105, 100);
    touch(Phase::ended, 300, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"s1:began", "s2:began", "c:moved", "b:moved", "a:moved", "s1:moved",
                                                "s2:moved", "s1:ended", "s2:ended"}));
}

TEST_F(TouchTest, ReceiversAreFixedWhenDeliveryStartsAndTheTouchBegan) {
    Obj& a = buttons[0];
    Obj& b = buttons[1];
    Obj& c = buttons[2];
    Obj added;
    c.setTouchListener([&](const TouchEvent& e) {
        log("c", e);
        if (added) return;
        c.remove();  // a button that removes itself, then more of its screen
        b.remove();
        a.setVisible(false);
        added = logging(box("d", 100, 100));
        run->input.addScreenTouchListener([this](const TouchEvent& ev) { log("s3", ev); });
    });
    touch(Phase::began, 100, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"c:began", "s1:began", "s2:began"}));
    // d was made during this touch, in a freed slot: the touch's later phases pass it by.
    touch(Phase::moved, 100, 100);
    touch(Phase::ended, 100, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"s1:moved", "s2:moved", "s3:moved", "s1:ended", "s2:ended",
                                                "s3:ended"}));
    touch(Phase::began, 100, 100);  // the next touch reaches it
    EXPECT_EQ(take(), (std::vector<std::string>{"d:began", "s1:began", "s2:began", "s3:began"}));
}

TEST_F(TouchTest, FrameListenerAddedDuringTheRunStartsNextFrame) {
    std::vector<std::int64_t> ran;
    run->input.addFrameListener([&] {
        if (ran.empty()) run->input.addFrameListener([&] { ran.push_back(-run->clock.frame()); });
        ran.push_back(run->clock.frame());
    });
    frames(2);
    EXPECT_EQ(ran, (std::vector<std::int64_t>{1, 2, -2}));
}

}  // namespace
}  // namespace bw
