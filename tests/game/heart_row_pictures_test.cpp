// The heart row as the screenshots draw it: red over the sky, and the lives number of the
// versions that show one readable through the heart that lies over it.
#include <cmath>

#include "game_fixture.h"
#include "picture.h"

namespace bw::test {
namespace {

class HeartRowPictures : public GameFixture {
protected:
    Picture picture() { return Picture(*run); }
    // A heart's body, from just below its highlight to above its tip, is red: red at least 180
    // and over twice green and blue (a grey-mauve heart, the sky showing through, is not).
    void expectRed(const Picture& p, const Obj& heart) {
        const int x = static_cast<int>(heart.x());
        for (int y = 8; y <= 14; y += 2) {
            const Rgb c = p.at(x, y);
            EXPECT_TRUE(c.r >= 180 && c.r > 2 * c.g && c.r > 2 * c.b)
                << "heart at " << x << ", y " << y << ": " << str(c);
        }
    }
};

// topuy10's end menu after a game: the HUD strip is gone and the row stands over the sky.
TEST_F(HeartRowPictures, HeartsOverTheSkyAreRed) {
    enter("topuy10", 7);
    skipToEndMenu();
    tapAndRun(t().pgimz);
    frames(30);
    s().hud.health = 0;
    frames(1);
    tapAndRun(s().over.mmn);
    skipToEndMenu();
    ASSERT_FALSE(s().hud.board.visible());
    const Picture p = picture();
    const Rgb sky = p.at(421, 25);  // below the row
    EXPECT_GT(sky.b, sky.r + 80) << str(sky);
    for (const Obj& heart : s().hud.hearti) {
        ASSERT_TRUE(heart && heart.visible());
        expectRed(p, heart);
    }
}

// In play, over the HUD strip, every heart is red, the one laid over the load row's first heart
// too; the lives number under its heart shows: most of its ink, as the number alone draws it,
// differs clearly from the heart drawn without it.
TEST_F(HeartRowPictures, TheLivesNumberReadsThroughItsRedHeart) {
    struct Case {
        const char* scene;
        int heartOverNumber;  // 1 ... 5
    };
    for (const Case c : {Case{"topuy6", 3}, Case{"topuy8", 2}}) {
        SCOPED_TRACE(c.scene);
        enter(c.scene, 7);
        skipToEndMenu();
        tapAndRun(t().pgimz);
        frames(30);
        Hud& h = s().hud;
        ASSERT_TRUE(h.lifetext && h.lifetext.visible());
        EXPECT_EQ(h.lifetext.get()->source, "5");
        const Picture withNumber = picture();
        for (const Obj& heart : h.hearti) expectRed(withNumber, heart);

        h.lifetext.setVisible(false);
        const Picture withoutNumber = picture();
        setHeartRowVisible(false);
        const Picture noHearts = picture();
        h.lifetext.setVisible(true);
        const Picture numberAlone = picture();

        int ink = 0, shown = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 360; x < 480; ++x) {
                if (distance(numberAlone.at(x, y), noHearts.at(x, y)) < 100) continue;
                ++ink;
                shown += distance(withNumber.at(x, y), withoutNumber.at(x, y)) >= 60;
            }
        const Obj& heart = h.hearti[c.heartOverNumber - 1];
        EXPECT_LT(std::abs(heart.x() - h.lifetext.x()), 5) << "the number stands under heart " << c.heartOverNumber;
        EXPECT_GE(ink, 20);
        EXPECT_GE(shown, ink * 7 / 10) << shown << " of " << ink << " ink pixels show";
    }
}

}  // namespace
}  // namespace bw::test
