// Collectibles, pop-ups, the shop and the HUD pieces.
#include <cmath>

#include "assets.h"
#include "sweets.h"

namespace art {
namespace {

namespace P = palette;

// Spans the canvas corner to corner, so the sweet painters, which size their parts from the box,
// fill a picture of whatever size is asked for.
Box whole(const Canvas& c) { return {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())}; }

// Packs a size and a painter into a function that makes a fresh canvas on each call, so nothing is
// drawn while the asset list is built. The [=] copies w, h and draw, as the closure outlives this
// call; draw is const inside it, so a mutable lambda would not compile.
template <typename Draw> std::function<Canvas()> picture(int w, int h, Draw draw) {
    return [=] {
        Canvas c(w, h);
        draw(c);
        return c;
    };
}

// The heroine fits between the posts under the awning; the open front is
// only lightly tinted so she shows through while inside.
Canvas shop() {
    const int w = 110, h = 124;
    Canvas c(w, h);
    const float W = w, H = h;
    c.fill(roundRect(14, 34, W - 28, H - 35, 0), withAlpha(P::cream, 0.3f));
    // With W at 110 the posts start at x 4 and 94 and are 12 wide, which leaves 16 to 94 clear
    // between them.
    for (float x : {4.0f, W - 16}) {
        const Shape post = roundRect(x, 30, 12, H - 31, 3);
        c.draw(post, P::white, P::outline, 1.4f);
        // Each stripe is 4 thick and climbs 6 across the post. The first one starts above the
        // post's top, so the post has to clip it.
        for (float y = 34; y < H - 4; y += 10)
            c.fill(intersect(post, polygon({{x, y}, {x + 12, y - 6}, {x + 12, y - 2}, {x, y + 4}})), P::hotPink);
        // The stripes cover the inner half of the first outline, so it is drawn again.
        c.stroke(post, 1.4f, P::outline);
    }
    // Scalloped awning.
    const Shape awning = unite(roundRect(1, 18, W - 2, 12, 2), [&] {
        Shape s = circle({7, 30}, 6);
        // Scallops of radius 6 stand 12 apart, so neighbours just touch. Their centres run from 7
        // to 103, which spans x 1 to 109, the same as the bar above them.
        for (float x = 19; x < W; x += 12) s = unite(s, circle({x, 30}, 6));
        return intersect(s, roundRect(0, 24, W, 14, 0));
    }());
    c.fill(awning, P::white);
    // Bands 12 wide every 24 colour alternate scallops: the first covers x 1 to 13, the scallop
    // centred at 7.
    for (float x = 1; x < W; x += 24) c.fill(intersect(awning, roundRect(x, 0, 12, H, 0)), P::pink);
    c.stroke(awning, 1.4f, P::outline);
    // Sign on the roof between two cones, which stand clear of its word.
    c.draw(roundRect(22, 6, W - 44, 14, 5), P::mint, P::outline, 1.4f);
    c.text("ICE", 10, {W / 2, 13.5f}, solid(P::white), P::outline, 1);
    drawIceCream(c, {6, 1, 13, 18}, P::pink, P::cream);
    drawIceCream(c, {W - 19, 1, 13, 18}, P::mint, P::cream);
    return c;
}

// A strip the HUD sits on along the top edge.
Canvas board() {
    const int w = 500, h = 22;
    Canvas c(w, h);
    // Starting 8 above the canvas pushes the top outline and nearly all of the upper corner
    // rounding out of the picture. The bottom edge lies at -8 + 29 = 21, one pixel inside, which
    // leaves room for the outline.
    const Shape bar = roundRect(0, -8, w, h + 7.0f, 9);
    c.fill(bar, linear({0, 0}, withAlpha(P::cream, 0.9f), {0, static_cast<float>(h)}, withAlpha(hex(0xffd6e8), 0.9f)));
    c.stroke(bar, 1.6f, P::hotPink);
    for (float x = 8; x < w; x += 16) c.fill(circle({x, h - 4.0f}, 1.3f), withAlpha(P::hotPink, 0.6f));
    return c;
}

// Placed with its centre at x -20: only its right end, a gold star badge, shows, whole, from
// the field's edge to x 15, clear of a score of up to three digits.
Canvas scoreLabel() {
    const int w = 70, h = 20;
    Canvas c(w, h);
    c.draw(roundRect(1, 2, w - 2.0f, h - 4.0f, 7), linear({0, 2}, P::lilac, {0, 18}, darker(P::lilac, 0.2f)),
           P::outline, 1.2f);
    // The label is 70 wide, so with its centre at -20 the field's edge falls on canvas x 55. The
    // star is centred at 62.6 and reaches at most 6.8, so it stays between 55.8 and 69.4; a larger
    // or shifted star would lose a point.
    c.draw(star({w - 7.4f, h / 2.0f + 0.5f}, 6.8f, 3), linear({0, 0}, hex(0xfff3a0), {0, 20}, hex(0xf5b300)),
           P::outline, 1.1f);
    return c;
}

Canvas creamPuddle() {
    const int w = 44, h = 12;
    Canvas c(w, h);
    Shape puddle = ellipse({w / 2.0f, 8}, 20, 3.6f);
    // The bumps join the puddle before it is drawn, so one outline follows the whole shape.
    for (float x : {10.0f, 21.0f, 33.0f}) puddle = unite(puddle, ellipse({x, 6}, 5, 3.4f));
    c.draw(puddle, glossy(P::milkChoc, 2, 12), P::outline, 1.1f);
    c.fill(ellipse({17, 5.5f}, 4, 1.2f), withAlpha(P::white, 0.45f));
    return c;
}

}  // namespace

// Stores draw functions rather than finished pictures; a canvas comes into being when such a
// function is called.
void addItemArt(std::vector<ImageAsset>& out) {
    struct Lolly {
        Color disc, swirl;
        bool rings;
    };
    // The position in this table sets the file name, entry 0 being lol1.png, so reordering it
    // changes which picture a name gets.
    const Lolly lollies[5] = {{P::white, P::hotPink, false},
                              {P::lemon, hex(0xff8c2a), true},
                              {P::mint, hex(0x2f9e78), false},
                              {P::sky, P::white, true},
                              {P::lilac, P::pink, false}};
    // The table is a local that is gone once this function returns, so each closure takes its own
    // copy of an entry.
    for (int i = 0; i < 5; ++i)
        out.push_back(
            {"lol" + std::to_string(i + 1) + ".png", "lollipop, stands on a platform",
             picture(24, 30, [l = lollies[i]](Canvas& c) { drawLollipop(c, whole(c), l.disc, l.swirl, l.rings); })});
    out.push_back({"icecream1.png", "floating ice cream: strawberry and vanilla",
                   picture(30, 44, [](Canvas& c) { drawIceCream(c, whole(c), P::pink, P::cream); })});
    out.push_back({"icecream2.png", "floating ice cream: mint and chocolate",
                   picture(30, 44, [](Canvas& c) { drawIceCream(c, whole(c), P::mint, P::milkChoc); })});
    out.push_back({"adice.png", "big ice cream of the +1 pop-up",
                   picture(46, 62, [](Canvas& c) { drawIceCream(c, whole(c), P::lemon, P::pink); })});
    out.push_back({"icsee.png", "small ice cream of the shop delivery indicator",
                   picture(20, 28, [](Canvas& c) { drawIceCream(c, whole(c), P::pink, P::cream); })});
    out.push_back({"iceind.png", "HUD ice-cream icon",
                   picture(14, 20, [](Canvas& c) { drawIceCream(c, whole(c), P::pink, P::cream); })});
    out.push_back({"loliin.png", "HUD lollipop icon",
                   picture(16, 20, [](Canvas& c) { drawLollipop(c, whole(c), P::white, P::hotPink, false); })});
    out.push_back({"weaind.png", "HUD apple icon", picture(18, 20, [](Canvas& c) { drawChocApple(c, whole(c)); })});
    out.push_back({"chocapple.png", "chocolate-dipped apple, falling and thrown",
                   picture(22, 24, [](Canvas& c) { drawChocApple(c, whole(c)); })});
    // A lives number under the row reads through the body, which over the sky, the darkest
    // ground the row stands on, shows the heart's own red.
    out.push_back({"hearti.png", "heart of the heart row (hearts stand 23 apart), its body see-through",
                   picture(21, 19, [](Canvas& c) { drawHeart(c, whole(c), P::cherry, 0.7f, P::sky); })});
    out.push_back({"heart.png", "big heart of the heart scene",
                   picture(80, 72, [](Canvas& c) { drawHeart(c, whole(c), P::hotPink); })});
    out.push_back({"icshop.png", "ice-cream shop stall; open front the heroine stands in", shop});
    // A segment of half the width gives a single groove: one at 16, while the next, at 32, is past
    // the loop's limit of 30.
    out.push_back({"chocolet.png", "chocolate square; two side by side hold the final score",
                   picture(32, 30, [](Canvas& c) { drawChocolateBar(c, whole(c), P::milkChoc, 16); })});
    out.push_back({"chocolate.png", "chocolate piece dropped by the windmill",
                   picture(28, 25, [](Canvas& c) { drawChocolateBar(c, whole(c), P::chocolate, 14); })});
    out.push_back({"chocream.png", "melted chocolate puddle on the floor", creamPuddle});
    out.push_back({"board.png", "HUD strip along the top edge", board});
    out.push_back({"score.png", "score label; its visible right end is a gold star", scoreLabel});
}

}  // namespace art
