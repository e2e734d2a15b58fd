#include <string>
#include <vector>

#include "game_fixture.h"

namespace bw::test {
namespace {

class ShopHudTest : public GameFixture {
protected:
    void SetUp() override { enter("topuy33"); }

    Obj& hero() { return s().runner.hero; }
    Shop& shop() { return s().shop; }

    // One frame's shop rules with the shop ending up at x and the heroine at (155, heroY).
    void shopAt(double x, double heroY) {
        if (!shop().shop) shop().shop = stage().newImage("shop", "icshop.png", x + 1, 243);
        shop().shop.setX(x + 1);
        hero().setX(155);
        hero().setY(heroY);
        moveShop(1);
    }
};

TEST_F(ShopHudTest, HudShowsTheCountersInItsOrder) {
    Hud& h = s().hud;
    const std::vector<Obj*> hud = {&h.board,  &h.scoret, &h.scorev, &h.loli,    &h.colr1, &h.lnot,
                                   &h.iceind, &h.colr2,  &h.icet,   &h.weapind, &h.colr3, &h.weapt};
    for (std::size_t k = 1; k < hud.size(); ++k) EXPECT_LT(hud[k - 1]->id(), hud[k]->id()) << k;
    for (Obj* text : {&h.scorev, &h.colr1, &h.lnot, &h.colr2, &h.icet, &h.colr3, &h.weapt}) {
        EXPECT_EQ(text->get()->fontSize, 18);
        EXPECT_DOUBLE_EQ(text->get()->fill.r, 0.3);
        EXPECT_DOUBLE_EQ(text->get()->fill.g, 0.1);
        EXPECT_DOUBLE_EQ(text->get()->fill.b, 0.5);
    }
    for (Obj* count : {&h.scorev, &h.lnot, &h.icet, &h.weapt}) EXPECT_EQ(count->text(), "0");
    EXPECT_EQ(h.weapt.x(), 298);

    h.score = 21;
    h.lnos = 3;
    h.icenos = -1;
    s().runner.attva = 2;
    setHudTexts();
    EXPECT_EQ(h.scorev.text(), "21");
    EXPECT_EQ(h.lnot.text(), "3");
    EXPECT_EQ(h.icet.text(), "-1");
    EXPECT_EQ(h.weapt.text(), "2");

    setHudVisible(false);
    for (Obj* o : hud) EXPECT_FALSE(o->visible());
}

TEST_F(ShopHudTest, HeartRowIsBuiltIntoEmptySlotsAndNeverShownAgainByTheRule) {
    setGameState();
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(s().hud.hearti[k]);
        EXPECT_EQ(s().hud.hearti[k].x(), 375 + 23 * k);
        EXPECT_EQ(s().hud.hearti[k].y(), 10);
        EXPECT_EQ(s().hud.hearti[k].name(), "hearti[" + std::to_string(k + 1) + "]");
    }
    EXPECT_EQ(s().hud.hxp, 490);

    s().hud.health = 2;
    applyHeartRule();
    s().hud.health = 5;
    applyHeartRule();
    EXPECT_TRUE(s().hud.hearti[1].visible());
    EXPECT_FALSE(s().hud.hearti[2].visible());

    // A second build keeps the hearts it finds and shows them all.
    const Obj first = s().hud.hearti[0];
    buildHeartRow();
    EXPECT_TRUE(s().hud.hearti[0] == first);
    for (const Obj& heart : s().hud.hearti) EXPECT_TRUE(heart.visible());
    EXPECT_EQ(s().hud.hxp, 375);

    clearHeartRow();
    for (const Obj& heart : s().hud.hearti) EXPECT_FALSE(heart);
}

TEST_F(ShopHudTest, ProtectionWindow) {
    struct Row {
        double excoBefore, shopX, heroY, exco;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {0, 200, 272, 0},    // her x 155 is not right of the doorway's left side
        {0, 199, 272, 1},    {0, 117, 272, 1},
        {1, 116, 272, 1},    // neither inside nor passed: kept
        {1, 115, 272, 0},    // passed
        {1, 150, 252.9, 0},  // jumped out above the shop
        {1, 150, 253, 1},    {0, 150, 271.9, 0}, // between: kept
        {0, 150, 272, 1},
    };
    // clang-format on
    setGameState();
    for (const Row& r : rows) {
        SCOPED_TRACE("shop x " + std::to_string(r.shopX) + " hero y " + std::to_string(r.heroY));
        shop().exco = r.excoBefore;
        shopAt(r.shopX, r.heroY);
        EXPECT_EQ(shop().exco, r.exco);
        EXPECT_EQ(shop().shop.x(), r.shopX);
    }
}

TEST_F(ShopHudTest, DeliveryPaysOncePerVisitAndTheIndicatorGoesAtTheExit) {
    setGameState();
    s().hud.icenos = 3;
    shopAt(180, 272);
    EXPECT_EQ(s().hud.score, 21);
    EXPECT_EQ(s().hud.scorev.text(), "21");
    EXPECT_EQ(s().hud.icenos, 0);
    EXPECT_EQ(s().hud.icet.text(), "0");
    EXPECT_EQ(shop().conva, 1);
    ASSERT_TRUE(shop().icindi && shop().ictext1 && shop().ictext2);
    EXPECT_EQ(shop().icindi.get()->source, "icsee.png");
    EXPECT_EQ(shop().ictext1.text(), "x");
    EXPECT_EQ(shop().ictext2.text(), "3");
    EXPECT_EQ(shop().icindi.x(), 155);
    EXPECT_EQ(shop().icindi.y(), 230);
    EXPECT_EQ(shop().ictext1.x(), 168);
    EXPECT_EQ(shop().ictext2.x(), 181);
    EXPECT_EQ(shop().ictext2.get()->fontSize, 26);
    EXPECT_DOUBLE_EQ(shop().ictext2.get()->fill.r, 0.8);

    // Jumping out and coming back down inside protects again but pays nothing.
    s().hud.icenos = 2;
    shopAt(170, 200);
    EXPECT_EQ(shop().exco, 0);
    shopAt(160, 272);
    EXPECT_EQ(shop().exco, 1);
    EXPECT_EQ(s().hud.score, 21);
    EXPECT_EQ(s().hud.icenos, 2);

    shopAt(116, 272);
    EXPECT_TRUE(shop().icindi);
    shopAt(115.5, 272);
    EXPECT_EQ(shop().exco, 0);
    EXPECT_EQ(shop().conva, 0);
    EXPECT_FALSE(shop().icindi || shop().ictext1 || shop().ictext2);
}

TEST_F(ShopHudTest, ArrivingWithoutIceCreamsCountsAsDelivered) {
    setGameState();
    shopAt(180, 272);
    EXPECT_EQ(shop().conva, 1);
    EXPECT_EQ(s().hud.score, 0);
    EXPECT_FALSE(shop().icindi || shop().ictext1 || shop().ictext2);
    s().hud.icenos = 1;  // picked up later in the same visit: waits for the next shop
    shopAt(170, 272);
    EXPECT_EQ(s().hud.icenos, 1);
    EXPECT_EQ(s().hud.score, 0);
}

TEST_F(ShopHudTest, IndicatorTextsShrinkOneStepAheadOfTheImage) {
    setGameState();
    s().hud.icenos = 1;
    shopAt(180, 272);
    const double x = shop().icindi.x();
    stepDeliveryIndicator(1);
    EXPECT_DOUBLE_EQ(shop().icindi.xScale(), 1);
    EXPECT_DOUBLE_EQ(shop().ictext1.xScale(), 0.99);
    stepDeliveryIndicator(3);
    EXPECT_DOUBLE_EQ(shop().icindi.xScale(), 0.99);
    EXPECT_DOUBLE_EQ(shop().ictext2.yScale(), 0.99 * 0.98);
    EXPECT_DOUBLE_EQ(shop().icindi.x(), x - 4);
    for (int k = 0; k < 200; ++k) stepDeliveryIndicator(1);
    EXPECT_LE(*shop().sax, 0);
    EXPECT_GT(*shop().sax, -0.02);  // no longer lowered once below 0
    EXPECT_TRUE(shop().icindi);     // stays until she passes the shop
}

TEST_F(ShopHudTest, ShopComesAtTheFirstTickOfAGameAndGoesAfterTwentyEightSeconds) {
    untilMs(13000);
    setGameState();
    s().shop.exco = 1;  // keeps her alive through the monsters without touching the schedule
    untilMs(29950);     // the frame before the 30 s tick
    EXPECT_FALSE(shop().shop);
    untilMs(30000);
    ASSERT_TRUE(shop().shop);
    EXPECT_EQ(shop().shop.get()->source, "icshop.png");
    EXPECT_EQ(shop().shop.y(), 243);
    EXPECT_EQ(shop().shop.x(), 599);    // made by the timer, then moved by the same frame
    s().screens.wincon = kFirstScreen;  // its remover acts whatever the state
    untilMs(57950);
    EXPECT_TRUE(shop().shop);
    untilMs(58000);
    EXPECT_FALSE(shop().shop);
}

}  // namespace
}  // namespace bw::test
