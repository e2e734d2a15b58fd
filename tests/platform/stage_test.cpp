/*
 * Exercises the stage of an engine run: handles, drawing order, sizes, scaling and the text dump.
 * The tests make objects through box or the stage's own new functions, change them through Obj
 * handles, then read back the handles or the stage itself. A handle refers to its object by id and
 * generation, so a removal made through one copy shows in the others.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine_fixture.h"

namespace bw {
namespace {

using test::EngineTest;

TEST_F(EngineTest, AStaleHandleActsEmptyEvenWhenItsSlotIsReused) {
    Obj a = box("a", 10, 20);
    a.addBody({});
    Obj same = a;
    same.remove();
    EXPECT_FALSE(same.exists());
    EXPECT_FALSE(a.exists());
    EXPECT_EQ(run->stage.size(), 0u);

    Obj b = box("b", 50, 60);
    ASSERT_EQ(b.id(), a.id());  // the slot came back under a new generation
    EXPECT_FALSE(a == b);
    // Each of these calls goes through a handle of the old generation and has to do nothing. b now
    // holds the same id, so matching by id alone would move, hide or remove it.
    a.setX(999);
    a.setVisible(false);
    a.setTouchListener([](const TouchEvent&) {});
    a.addBody({});
    a.remove();
    EXPECT_EQ(b.x(), 50);
    EXPECT_TRUE(b.visible());
    EXPECT_FALSE(b.hasBody());
    EXPECT_TRUE(b.exists());

    const Obj empty;
    EXPECT_EQ(a.x(), 0);
    EXPECT_EQ(a.name(), "");
    EXPECT_EQ(empty.width(), 0);
    EXPECT_FALSE(empty.visible());
    // Two handles to nothing do not compare equal, so equality cannot be used to ask whether a
    // handle is empty; exists() answers that.
    EXPECT_FALSE(empty == Obj());
    EXPECT_EQ(empty.frame(), 0);
}

TEST_F(EngineTest, DrawingOrderIsCreationOrderWithoutTheRemoved) {
    box("first", 0, 0);
    Obj middle = box("middle", 0, 0);
    box("last", 0, 0);
    middle.remove();
    box("reused", 0, 0);  // takes middle's slot but draws on top
    std::vector<std::string> names;
    for (std::uint32_t id : run->stage.order()) names.push_back(run->stage.at(id).name);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "last", "reused"}));
}

TEST_F(EngineTest, ObjectsTakeTheirSizeFromTheirSource) {
    Obj image = box("image", 0, 0);
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 20);

    Obj text = run->stage.newText("label", "5", 0, 0, 20);
    // Kept before setText, which measures the text anew. Only the growth is checked, since exact
    // widths depend on the font.
    const double narrow = text.width();
    EXPECT_GT(narrow, 0);
    EXPECT_GT(text.height(), 0);
    text.setText("12345");
    EXPECT_EQ(text.text(), "12345");
    EXPECT_GT(text.width(), narrow);
    EXPECT_EQ(text.get()->fill.r, 1);  // white unless told otherwise
    EXPECT_EQ(text.get()->fill.b, 1);

    // A missing image or sheet is found when the object is made, not when it is drawn.
    const auto sheet = std::make_shared<const Sheet>(Sheet{"nosheet.png", {10, 10, 1, 10, 10}});
    const std::string dir = test::testAssetDir();
    const std::pair<std::function<void()>, std::string> missing[] = {
        {[&] { run->stage.newImage("ghost", "nothing.png", 0, 0); },
         "cannot load image \"" + dir + "/nothing.png\" for ghost: "},
        {[&] { run->stage.newSprite("imp", sheet, nullptr, 0, 0); },
         "cannot load image \"" + dir + "/nosheet.png\" for imp: "},
    };
    for (const auto& [make, message] : missing) {
        const std::string error = test::assetErrorOf(make);
        EXPECT_NE(error.find(message + "No such file or directory"), std::string::npos) << error;
    }
    // The image and the text are all that remain: a creation that fails leaves no object behind on
    // the stage.
    EXPECT_EQ(run->stage.size(), 2u);
}

TEST_F(EngineTest, RelativeScalingMultipliesAndNeverMirrors) {
    struct Case {
        double before, factor, after;
    };
    // 2 by 0.5 gives 1, while 1 by -1 would give -1 and stops at 0. A scale of 0 is final for
    // relative scaling, as 0 times 3 is still 0.
    const Case cases[] = {{1, 2, 2}, {2, 0.5, 1}, {1, 0, 0}, {1, -1, 0}, {0, 3, 0}};
    for (const Case& c : cases) {
        Obj o = box("o", 0, 0);
        // Written straight into the object, so that the starting value does not depend on scale(),
        // which is under test.
        o.get()->xScale = c.before;
        o.scale(c.factor, 1);
        EXPECT_EQ(o.xScale(), c.after) << c.before << " x " << c.factor;
        EXPECT_EQ(o.yScale(), 1);
        o.remove();
    }
}

TEST_F(EngineTest, DumpListsObjectsInDrawingOrderThenTheState) {
    Obj sky = box("sky", 240, 160);
    // The tiny negative y rounds to zero and has to print as 0, without a minus sign.
    run->stage.newText("scoret", "Score: 5", 272.6, -0.0001, 20);
    auto sheet = std::make_shared<const Sheet>(Sheet{"box40x20.png", {34.4, 32, 30, 174, 192}});
    auto list = std::make_shared<const SequenceList>(SequenceList{{"att", frameRange(1, 30), 700, 0}});
    Obj monster = run->stage.newSprite("monster", sheet, list, 10.12345, 20);
    monster.rotate(-45.5);
    monster.scale(0.5, 2);
    sky.setVisible(false);
    run->setStateReporter([](StateFields& f) {
        f.push_back({"wincon", 3});
        f.push_back({"mava", -0.01});
    });
    frames(2);
    EXPECT_EQ(run->dump(),
              "2 obj sky image box40x20.png 240 160 0 1 1 0\n"
              "2 obj scoret text \"Score: 5\" 272.6 0 0 1 1 1\n"
              "2 obj monster sprite box40x20.png 10.123 20 -45.5 0.5 2 1\n"
              "2 state wincon=3 mava=-0.01\n");
}

}  // namespace
}  // namespace bw
