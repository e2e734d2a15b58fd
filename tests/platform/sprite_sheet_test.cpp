#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/sprite_sheet.h"

namespace bw {
namespace {

constexpr SheetLayout heroine{44, 59, 21, 132, 413};
constexpr SheetLayout purple{34.4, 32, 30, 174, 192};
constexpr SheetLayout green{36.4, 33, 31, 182, 231};
constexpr SheetLayout button{141, 27, 2, 282, 27};

struct FrameCase {
    SheetLayout layout;
    int frame;
    double x, y;
};

TEST(SpriteSheet, FramesAreNumberedRowByRow) {
    const FrameCase cases[] = {
        {heroine, 1, 0, 0},   {heroine, 11, 44, 177}, {heroine, 17, 44, 295}, {heroine, 19, 0, 354},
        {purple, 2, 34.4, 0}, {purple, 5, 137.6, 0},  {purple, 6, 0, 32},     {purple, 30, 137.6, 160},
        {green, 5, 145.6, 0}, {green, 6, 0, 33},      {green, 31, 0, 198},    {button, 2, 141, 0},
    };
    for (const FrameCase& c : cases) {
        const FrameRect r = frameRect(c.layout, c.frame);
        EXPECT_NEAR(r.x, c.x, 1e-9) << "frame " << c.frame << " of " << c.layout.frameWidth;
        EXPECT_NEAR(r.y, c.y, 1e-9) << "frame " << c.frame << " of " << c.layout.frameWidth;
        EXPECT_EQ(r.w, c.layout.frameWidth);
        EXPECT_EQ(r.h, c.layout.frameHeight);
    }
}

struct EntryCase {
    AnimationSequence seq;
    long long elapsedThirds;
    int entry;
};

TEST(SpriteSheet, SequenceTimeIsSharedEvenlyAmongItsEntries) {
    const AnimationSequence right{"right", {17, 18, 19, 20, 21}, 600, 0};
    const AnimationSequence jump{"jump", {11, 12, 13, 14, 15, 16}, 700, 1};
    const AnimationSequence onon{"onon", frameRange(1, 32), 500, 0};
    const AnimationSequence twice{"twice", {1, 2}, 100, 2};
    // clang-format off
    const EntryCase cases[] = {
        {right, 0, 0},        {right, 359, 0},   {right, 360, 1},   {right, 1799, 4},
        {right, 1800, 0},     // a repeating sequence starts its next pass at once
        {jump, 349, 0},       {jump, 350, 1},    // 700/6 ms is exactly 350 thirds
        {jump, 2099, 5},      {jump, 2100, 5},   {jump, 100000, 5},  // one pass, then the last entry
        {onon, 300, 6},       // 100 ms at 15.625 ms an entry
        {twice, 450, 1},      {twice, 600, 1},   {twice, 5000, 1},
    };
    // clang-format on
    for (const EntryCase& c : cases)
        EXPECT_EQ(sequenceEntryAt(c.seq, c.elapsedThirds), c.entry) << c.seq.name << " at " << c.elapsedThirds;
}

class SpriteTest : public test::EngineTest {
protected:
    std::shared_ptr<const Sheet> sheet = std::make_shared<const Sheet>(Sheet{"box40x20.png", heroine});
    std::shared_ptr<const SequenceList> list = std::make_shared<const SequenceList>(SequenceList{
        {"right", {17, 18, 19, 20, 21}, 600, 0},
        {"jump", {11, 12, 13, 14, 15, 16}, 700, 1},
    });
};

TEST_F(SpriteTest, ShowsTheFrameOfItsSequenceOnTheClock) {
    Obj hero = run->stage.newSprite("hero", sheet, list, 100, 100);
    Obj other = run->stage.newSprite("heroz", sheet, list, 100, 100);
    EXPECT_EQ(hero.width(), 44);
    EXPECT_EQ(hero.height(), 59);
    EXPECT_EQ(hero.frame(), 17);  // not playing: the first entry stands still
    frames(10);
    EXPECT_EQ(hero.frame(), 17);

    hero.play();  // no selection: the list's first entry
    frames(4);    // 133 ms
    EXPECT_EQ(hero.sequence(), "right");
    EXPECT_EQ(hero.frame(), 18);
    EXPECT_EQ(other.frame(), 17);  // sprites of one sheet animate on their own

    hero.setSequence("jump");
    EXPECT_EQ(hero.frame(), 11);
    frames(3);
    EXPECT_EQ(hero.frame(), 11);  // selected but not yet played
    hero.play();
    frames(4);  // 133 ms into the jump
    EXPECT_EQ(hero.frame(), 12);
    frames(30);
    EXPECT_EQ(hero.frame(), 16);  // the single pass is over
}

}  // namespace
}  // namespace bw
