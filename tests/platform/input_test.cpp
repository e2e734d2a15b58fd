/*
 * Checks who receives a touch and in which order: objects under it from the top down, then the
 * screen-wide listeners. Touches are queued and delivered by the next frame, where listeners write
 * to a log that the tests compare. Several cases change the stage or the listeners from inside a
 * listener, to fix what a touch under way may still reach.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace bw {
namespace {

// Three 40 x 20 buttons stacked on one spot and two screen-wide listeners, all logging.
class TouchTest : public test::EngineTest {
protected:
    TouchTest() {
        // The button made last lies on top, so on this shared spot c is reached before b, and b
        // before a.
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
        // Delivery waits for the next frame, so running one here means the log is complete on
        // return.
        run->input.queueTouch({phase, x, y, 0, 0});
        frames(1);
    }
    std::vector<std::string> take() { return std::exchange(got, {}); }

    std::vector<Obj> buttons;
    std::vector<std::string> got;
};

TEST_F(TouchTest, TopmostObjectFirstThenScreenListenersInOrder) {
    // Centred on (100, 100), the area spans 80 to 120 across and 90 to 110 down, so x = 121 below
    // just misses it.
    touch(Phase::began, 119, 109);  // inside the corner of the 40 x 20 area
    EXPECT_EQ(take(), (std::vector<std::string>{"c:began", "b:began", "a:began", "s1:began", "s2:began"}));
    touch(Phase::began, 121, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"s1:began", "s2:began"}));
}

TEST_F(TouchTest, AreaFollowsScaleAndHiddenObjectsGetNothing) {
    buttons[0].scale(2, 2);
    buttons[1].setVisible(false);
    buttons[2].scale(0.5, 0.5);
    // At x = 135 only a is hit: its doubled area reaches 140, c's halved one ends at 110, and b is
    // hidden.
    touch(Phase::began, 135, 100);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:began", "s1:began", "s2:began"}));
}

TEST_F(TouchTest, AMovingTouchReachesAnObjectItSlidesOnto) {
    touch(Phase::began, 300, 100);
    touch(Phase::moved, 105, 100);
    // The touch ends away from the buttons, so they hear nothing of it: having received a phase
    // does not tie a touch to them.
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
        // The listener goes on using its captures after this call, so removing an object must not
        // destroy its listener while that runs.
        c.remove();  // a button that removes itself, then more of its screen
        b.remove();
        a.setVisible(false);
        added = logging(box("d", 100, 100));
        run->input.addScreenTouchListener([this](const TouchEvent& ev) { log("s3", ev); });
    });
    touch(Phase::began, 100, 100);
    // b was removed and a hidden before their turn, so both are passed over although they lay
    // under the touch. s3 came too late for this phase but hears the next.
    EXPECT_EQ(take(), (std::vector<std::string>{"c:began", "s1:began", "s2:began"}));
    // d was made during this touch, in a freed slot: the touch's later phases pass it by.
    touch(Phase::moved, 100, 100);
    touch(Phase::ended, 100, 100);
    EXPECT_EQ(take(),
              (std::vector<std::string>{"s1:moved", "s2:moved", "s3:moved", "s1:ended", "s2:ended", "s3:ended"}));
    touch(Phase::began, 100, 100);  // the next touch reaches it
    EXPECT_EQ(take(), (std::vector<std::string>{"d:began", "s1:began", "s2:began", "s3:began"}));
}

// Each finger keeps its own record of what existed when its touch began. "press" at (100, 100)
// builds "built" on the same spot when first pressed; "other" waits at (300, 100).
using FingerTest = test::EngineTest;

TEST_F(FingerTest, EachFingerReachesOnlyObjectsThatExistedWhenItsOwnTouchBegan) {
    struct Step {
        int finger;
        Phase phase;
        double x;
    };
    // In the first case finger 1's lift passes "built" by, although finger 2 went down after it
    // was made; finger 1's next press starts a new record and reaches it. In the last two cases
    // with a slide, finger 2 reaches "built" if it went down after the build and misses it if it
    // went down before.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> got;  // receiver:phase/finger
    } cases[] = {
        {"the builder lifts after another finger went down",
         {{1, Phase::began, 100}, {2, Phase::began, 300}, {1, Phase::ended, 100}, {1, Phase::began, 100}},
         {"press:began/1", "other:began/2", "press:ended/1", "built:began/1", "press:began/1"}},
        {"the builder moves after another finger went down",
         {{1, Phase::began, 100}, {2, Phase::began, 300}, {1, Phase::moved, 100}},
         {"press:began/1", "other:began/2", "press:moved/1"}},
        {"a finger down after the build slides onto it",
         {{1, Phase::began, 100}, {2, Phase::began, 300}, {2, Phase::moved, 100}, {2, Phase::ended, 100}},
         {"press:began/1", "other:began/2", "built:moved/2", "press:moved/2", "built:ended/2", "press:ended/2"}},
        {"a finger down before the build slides onto it",
         {{2, Phase::began, 300}, {1, Phase::began, 100}, {2, Phase::moved, 100}, {2, Phase::ended, 100}},
         {"other:began/2", "press:began/1", "press:moved/2", "press:ended/2"}},
        {"the mouse builds, a finger goes down and lifts, the mouse lifts",
         {{0, Phase::began, 100}, {1, Phase::began, 300}, {1, Phase::ended, 300}, {0, Phase::ended, 100}},
         {"press:began/0", "other:began/1", "other:ended/1", "press:ended/0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run->input.clear();
        std::vector<std::string> got;
        auto log = [&got](const std::string& name, const TouchEvent& e) {
            got.push_back(name + ":" + phaseName(e.phase) + "/" + std::to_string(e.finger));
        };
        Obj other = box("other", 300, 100);
        other.setTouchListener([&](const TouchEvent& e) { log("other", e); });
        Obj press = box("press", 100, 100);
        Obj built;
        press.setTouchListener([&](const TouchEvent& e) {
            log("press", e);
            if (built) return;
            built = box("built", 100, 100);
            built.setTouchListener([&](const TouchEvent& ev) { log("built", ev); });
        });
        for (const Step& step : c.steps) {
            run->input.queueTouch({step.phase, step.x, 100, step.x, 100, step.finger});
            frames(1);
        }
        EXPECT_EQ(got, c.got);
        // The listeners refer to variables of this pass of the loop while the engine serves every
        // case, so the objects must go before the pass ends.
        for (Obj* o : {&press, &other, &built}) o->remove();
    }
}

TEST_F(TouchTest, FrameListenerAddedDuringTheRunStartsNextFrame) {
    std::vector<std::int64_t> ran;
    run->input.addFrameListener([&] {
        // The list is empty in frame 1 alone, so the inner listener is added once. It logs the
        // frame number negated: a -1 would mean it ran in the frame that added it.
        if (ran.empty()) run->input.addFrameListener([&] { ran.push_back(-run->clock.frame()); });
        ran.push_back(run->clock.frame());
    });
    frames(2);
    EXPECT_EQ(ran, (std::vector<std::int64_t>{1, 2, -2}));
}

}  // namespace
}  // namespace bw
