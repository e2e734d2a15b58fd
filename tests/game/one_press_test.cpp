// Buttons whose handler builds another button beneath the pointer: a tap anywhere on the first
// acts on it alone, as the release of that tap never reaches what its press built.
#include <cmath>
#include <functional>
#include <string>

#include "game_fixture.h"

namespace bw::test {
namespace {

class OnePress : public GameFixture {
protected:
    // The step flags as the gestures leave them, then next button 3 pressed by its own handler.
    void showEndMenu() {
        t().stepvary1z = t().stepvary2z = t().stepvary3z = t().impc = t().impc1 = 1;
        frames(1);
        pressBetweenFrames(t().nextd2z);
        frames(1);
        ASSERT_TRUE(t().stoag);
    }
    void toRunnersGameOver() {
        frames(30);
        s().hud.health = 0;
        frames(2);
    }
};

TEST_F(OnePress, ATapAnywhereOnAButtonActsOnThatButtonOnly) {
    struct Row {
        const char* scene;
        const char* what;  // the button, and what its handler builds beneath it
        std::function<void()> reach;
        std::function<Obj()> button;
        std::function<void(std::size_t mark)> expect;
    };
    const Row rows[] = {
        {"topuy33", "game over's main menu, over the title's steps button", [&] { toGameOver(); },
         [&] { return s().over.mmn; }, [&](std::size_t) { EXPECT_EQ(s().screens.wincon, kFirstScreen); }},
        {"topuy2", "game over's main menu, over the title scene's apple", [&] { toRunnersGameOver(); },
         [&] { return s().over.mmn; },
         [&](std::size_t mark) {
             EXPECT_EQ(linesSince(mark, "scene.enter firle"), 1);
             EXPECT_EQ(linesSince(mark, "scene.enter storio"), 0);
         }},
        {"topuy33", "end menu's story button, over the story's continue button",
         [&] {
             toTutorial();
             showEndMenu();
         },
         [&] { return t().stoag; },
         [&](std::size_t mark) {
             EXPECT_EQ(s().screens.wincon, kStoryScreen);
             EXPECT_TRUE(s().screens.contre);
             EXPECT_EQ(linesSince(mark, "ads.show interstitial"), 1);
         }},
        {"demosi6", "end menu's story button, over the story scene's continue button", [&] { showEndMenu(); },
         [&] { return t().stoag; },
         [&](std::size_t mark) {
             EXPECT_EQ(linesSince(mark, "scene.enter storio"), 1);
             EXPECT_EQ(linesSince(mark, "scene.enter demosi5"), 0);
         }},
    };
    // Edges, corners and the middle of the button's area.
    const double across[] = {-0.48, -0.3, 0, 0.3, 0.48};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + ": " + row.what);
        for (const double fx : across) {
            for (const double fy : across) {
                SCOPED_TRACE(testing::Message() << "at " << fx << ", " << fy << " of the button");
                enter(row.scene);
                row.reach();
                const Obj button = row.button();
                ASSERT_TRUE(button);
                const double x = button.x() + fx * button.width() * std::abs(button.xScale());
                const double y = button.y() + fy * button.height() * std::abs(button.yScale());
                const std::size_t mark = traceMark();
                tap(x, y);
                frames(1);
                EXPECT_FALSE(button);  // it acted
                row.expect(mark);
            }
        }
    }
}

}  // namespace
}  // namespace bw::test
