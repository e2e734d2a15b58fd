// The scrolling world: sky, clouds, houses, mountains, scenery, floor and platforms.
#include <array>
#include <cmath>

#include "assets.h"
#include "sweets.h"

namespace art {
namespace {

namespace P = palette;
constexpr float kPi = 3.14159265f;

// Sky, far candy hills and a cream meadow; every feature repeats within 800 so
// two copies side by side join without a seam.
Canvas background() {
    Canvas c(800, 480);
    c.fill(roundRect(0, 0, 800, 480, 0), linear({0, 0}, hex(0x7cc8ff), {0, 290}, hex(0xffe0ef)));
    // The fixed seed gives the same sparkles on each run.
    Rng rng(7);
    for (int i = 0; i < 40; ++i) {
        // Braces evaluate from left to right, so x is drawn from the generator before y. The
        // margin of 12 at the sides exceeds the largest radius, 1.8, so no sparkle is cut at the
        // seam.
        const Vec p{rng.uniform(12, 788), rng.uniform(10, 180)};
        c.fill(circle(p, rng.uniform(0.8f, 1.8f)), withAlpha(P::white, 0.7f));
    }
    c.fill(circle({600, 70}, 34), radial({600, 70}, 34, hex(0xfff7c2), hex(0xffd66b)));
    // The halo lies over the sun as well as around it, so it slightly tints the disc too.
    c.fill(circle({600, 70}, 46), withAlpha(hex(0xfff0a0), 0.25f));
    // Both sines make a whole number of turns across 800, for example 3 and 7 for waves = 3, so
    // the ridge ends at the height it started from. A fractional count would show a step at the
    // seam. The phase only moves the crests and is free to choose.
    auto hills = [&](float base, float amp, int waves, float phase, Color col) {
        // The outline starts and ends at the canvas bottom, which closes the ridge line into a
        // solid area.
        std::vector<Vec> pts{{0, 480}};
        for (int x = 0; x <= 800; x += 4) {
            const float t = 2 * kPi * x / 800.0f;
            pts.push_back({static_cast<float>(x),
                           base - amp * std::sin(waves * t + phase) - amp * 0.4f * std::sin((waves * 2 + 1) * t)});
        }
        pts.push_back({800, 480});
        // The two sines together rise at most amp * 1.4 above the base, so the gradient begins
        // where the highest crest could be.
        c.fill(polygon(pts), linear({0, base - amp * 1.4f}, col, {0, base + 80}, darker(col, 0.1f)));
    };
    // The far range goes first, the nearer one over it, and the meadow last, hiding the feet of
    // both.
    hills(215, 22, 3, 0.5f, hex(0xc9b6f5));
    hills(245, 16, 4, 2.0f, hex(0xa8e6cf));
    c.fill(roundRect(0, 290, 800, 190, 0), linear({0, 290}, hex(0xfff1d6), {0, 480}, hex(0xf2c99a)));
    return c;
}

// A flat rounded slab with a row of circles on top. The seed decides the circles' sizes, so equal
// arguments give the same cloud.
Canvas cloud(int w, int h, unsigned seed) {
    Canvas c(w, h);
    Rng rng(seed);
    const float base = h * 0.62f;
    Shape body = roundRect(3, base - h * 0.25f, w - 6.0f, h * 0.25f + h * 0.32f, h * 0.28f);
    // Integer division: a width of 70 gives 4 bumps, 110 gives 5 and 124 gives 6.
    const int bumps = 3 + w / 40;
    for (int i = 0; i < bumps; ++i) {
        const float t = (i + 0.5f) / bumps;
        // Bumps shrink towards the ends: the factor is 1 in the middle and falls to about 0.75 at
        // the sides.
        const float r = h * rng.uniform(0.26f, 0.4f) * (1.0f - 0.5f * std::fabs(t - 0.5f));
        // Centres range from 4 + r to w - 4 - r, so even the outermost bump keeps 4 clear of the
        // canvas sides.
        const float x = 4 + r + t * (w - 8 - 2 * r);
        // Joined into one shape first, as drawing the bumps singly would leave outlines inside the
        // cloud.
        body = unite(body, circle({x, base - r * 0.6f}, r));
    }
    c.draw(body, linear({0, 0}, P::white, {0, static_cast<float>(h)}, hex(0xd7ecff)), hex(0xa9cbe8), 1.6f);
    return c;
}

struct HouseStyle {
    int w, h;
    Color wall, roof, trim;
    bool round;  // a domed roof instead of a gable
};

// Gingerbread cottages with icing on the roof.
Canvas house(const HouseStyle& s) {
    Canvas c(s.w, s.h);
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    const float roofBase = h * 0.45f;
    // The walls start 2 above the roof's base line and the roof reaches 2 below it, so the roof,
    // drawn next, covers the join.
    c.draw(roundRect(w * 0.12f, roofBase - 2, w * 0.76f, h - roofBase + 1, 3), glossy(s.wall, roofBase, h), P::outline);
    // The dome is an ellipse centred on the base line, with its lower half cut away 2 below that
    // line.
    Shape roof =
        s.round ? intersect(ellipse({w / 2, roofBase}, w * 0.46f, roofBase - 2), roundRect(0, 0, w, roofBase + 2, 0))
                : polygon({{2, roofBase + 2}, {w / 2, 2}, {w - 2, roofBase + 2}});
    c.draw(roof, glossy(s.roof, 0, roofBase), P::outline);
    // The icing drops are centred along the eave and drawn after the roof, so they hide its
    // straight lower edge in places.
    for (float x = w * 0.2f; x < w * 0.82f; x += w * 0.16f) c.fill(circle({x, roofBase + 1}, w * 0.05f), s.trim);
    c.draw(roundRect(w * 0.42f, h - h * 0.3f, w * 0.18f, h * 0.3f - 1, 4), darker(s.wall, 0.45f), P::outline, 1);
    // The windows take 0.24 to 0.34 and 0.68 to 0.78 of the width, clear of the door at 0.42 to
    // 0.60.
    for (float x : {w * 0.24f, w * 0.68f}) {
        c.draw(roundRect(x, roofBase + h * 0.1f, w * 0.1f, h * 0.12f, 1.5f), hex(0xfff2a8), P::outline, 1);
    }
    c.fill(circle({w / 2, roofBase * 0.62f}, w * 0.06f), s.trim);
    return c;
}

struct MountStyle {
    int w, h;
    Color body, cap;
    // Must lie strictly between 0 and 1, because mountain() divides by both peak and 1 - peak.
    float peak;  // 0.5 centred; shifts the summit sideways
};

// Pudding-like hills with a frosting cap that drips down the sides.
Canvas mountain(const MountStyle& s) {
    Canvas c(s.w, s.h);
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    std::vector<Vec> pts{{1, h}};
    for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.0f;
        // Stretches each side separately so that the summit falls on u = 0.5. With peak 0.45, t =
        // 0.225 becomes 0.25, t = 0.45 becomes 0.5 and t = 1 stays 1.
        const float u = t < s.peak ? t / s.peak * 0.5f : 0.5f + (t - s.peak) / (1 - s.peak) * 0.5f;
        // The float value of pi is slightly too large, so the sine can come out just below zero at
        // the far end, and pow of a negative base with exponent 0.8 is NaN; the max prevents that.
        // An exponent below 1 makes the flanks fuller than a plain sine.
        const float bump = std::pow(std::max(0.0f, std::sin(kPi * std::min(u, 1.0f))), 0.8f);
        // The profile stays 1 inside the canvas at the sides and peaks at y 3, which leaves room
        // for the outline.
        pts.push_back({1 + t * (w - 2), h - (h - 3) * bump});
    }
    pts.push_back({w - 1, h});
    const Shape hill = polygon(pts);
    c.draw(hill, linear({0, 0}, lighter(s.body, 0.25f), {0, h}, darker(s.body, 0.2f)), darker(s.body, 0.5f), 1.8f);
    // Frosting: the top of the hill down to a wavy line.
    const float capLine = h * 0.3f;
    // The two sines dip at most 6 + 4 = 10 below capLine, so bounds ending at capLine + 12 contain
    // the whole edge. Greater amplitudes need larger bounds, too.
    Shape wave{[=](float x, float y) {
                   const float edge = capLine + 6 * std::sin(x * 0.11f) + 4 * std::sin(x * 0.05f + 1);
                   return y - edge;
               },
               0, 0, w, capLine + 12};
    // The intersection follows the hill's own outline on the upper side and the wave on the lower,
    // so the rim drawn here also traces the drips.
    c.draw(intersect(hill, wave), glossy(s.cap, 0, capLine), darker(s.cap, 0.3f), 1.2f);
    // Seeded from the size, so each of the mountains below gets its own scatter and keeps it from
    // run to run.
    Rng rng(static_cast<unsigned>(s.w * 7 + s.h));
    // This counts attempts, not sprinkles: a width of 300 makes 25 tries, and those that miss the
    // hill are dropped.
    for (int i = 0; i < s.w / 12; ++i) {
        // Starting 14 below capLine keeps the sprinkles under the lowest drip, which is at most 10
        // below it.
        const Vec p{rng.uniform(8, w - 8), rng.uniform(capLine + 14, h - 8)};
        // Distances are negative inside, so this accepts only points more than 4 within the hill's
        // edge.
        if (hill.dist(p.x, p.y) < -4)
            c.fill(roundRect(p.x, p.y, 5, 2.2f, 1), std::array<Color, 4>{P::pink, P::lemon, P::mint, P::white}[i % 4]);
    }
    return c;
}

enum class TreeKind { CottonCandy, Swirl, Gumdrop };

Canvas tree(TreeKind kind, int w, int h) {
    Canvas c(w, h);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // Candy-cane trunk: white with red stripes.
    const float tw = 10;
    // The trunk begins at 0.45 of the height, behind where the crown will be, so the crown drawn
    // over it hides the top end.
    const Shape trunk = roundRect(W / 2 - tw / 2, H * 0.45f, tw, H * 0.55f - 1, 3);
    c.draw(trunk, P::white, P::outline);
    // Each stripe is a slanted band across the whole canvas, cut down to the trunk. It rises 8
    // over the full width, so on the narrow trunk the slope looks gentle.
    for (float y = H * 0.47f; y < H - 4; y += 9)
        c.fill(intersect(trunk, polygon({{0, y}, {W, y - 8}, {W, y - 4}, {0, y + 4}})), P::cherry);
    // Repeated because the stripes have covered the inner half of the first outline.
    c.stroke(trunk, 1.5f, P::outline);
    switch (kind) {
        case TreeKind::CottonCandy: {
            // Four overlapping circles become one shape before drawing, so the crown has a single
            // outline and one continuous gradient.
            Shape top = circle({W / 2, H * 0.3f}, W * 0.32f);
            top = unite(top, circle({W * 0.28f, H * 0.4f}, W * 0.22f));
            top = unite(top, circle({W * 0.72f, H * 0.4f}, W * 0.22f));
            top = unite(top, circle({W / 2, H * 0.16f}, W * 0.2f));
            c.draw(top, glossy(P::pink, 0, H * 0.55f), darker(P::hotPink, 0.3f), 1.6f);
            for (Vec p : {Vec{W * 0.35f, H * 0.22f}, Vec{W * 0.62f, H * 0.3f}, Vec{W * 0.3f, H * 0.42f}})
                c.fill(circle(p, 3), withAlpha(P::white, 0.7f));
            break;
        }
        case TreeKind::Swirl: {
            const Vec ctr{W / 2, H * 0.3f};
            const float r = W * 0.45f;
            c.draw(circle(ctr, r), P::lemon, P::outline, 1.6f);
            // The radius stops 1.5 short so the swirl does not cover the disc's outline. A
            // thickness of 4.8 in a pitch of 10 makes the pink and yellow bands nearly equal.
            c.fill(spiral(ctr, r - 1.5f, 10, 4.8f), P::hotPink);
            c.fill(ellipse({ctr.x - r * 0.35f, ctr.y - r * 0.45f}, r * 0.25f, r * 0.14f), withAlpha(P::white, 0.6f));
            break;
        }
        case TreeKind::Gumdrop:
            // Drawn from the top down, each tier overlapping the foot of the one above: the first
            // ends at 0.32 of the height, while the second starts at 0.23.
            for (int i = 0; i < 3; ++i) {
                const float y = H * (0.08f + i * 0.15f);
                // The half width grows from 0.22 to 0.46 of the canvas, so the widest tier takes
                // 0.92 of it and still fits.
                const float half = W * (0.22f + i * 0.12f);
                const Shape tier = polygon({{W / 2, y}, {W / 2 + half, y + H * 0.22f}, {W / 2 - half, y + H * 0.22f}});
                c.draw(unite(tier, roundRect(W / 2 - half, y + H * 0.18f, 2 * half, H * 0.06f, 3)),
                       glossy(P::mint, y, y + H * 0.24f), darker(P::mint, 0.5f), 1.5f);
                // Three balls per tier, with the colours shifted by one from tier to tier. The + 3
                // keeps the index from going negative: i = 0 with k = -1 gives 2, not -1.
                for (int k = -1; k <= 1; ++k)
                    c.fill(circle({W / 2 + k * half * 0.6f, y + H * 0.2f}, 2.4f),
                           std::array<Color, 3>{P::cherry, P::lemon, P::pink}[(i + k + 3) % 3]);
            }
            // Drawn last so that it sits over the tip of the top tier.
            c.draw(circle({W / 2, H * 0.07f}, 4), P::lemon, P::outline, 1);
            break;
    }
    return c;
}

// The windmill's tower; the fan's hub sits 8 left of and 30 above its centre.
Canvas windmillBody() {
    const int w = 44, h = 120;
    Canvas c(w, h);
    // The hub's place must match where the fan is put: 44 / 2 - 8 = 14 across and 120 / 2 - 30 =
    // 30 down. Changing the canvas size moves both.
    const float hub = w / 2.0f - 8;  // 14
    // The tower begins 4 above the hub, at y 26, so the fan's centre lies on the tower and not on
    // its edge.
    const float top = h / 2.0f - 30 - 4;
    c.draw(polygon({{hub - 7, top}, {hub + 7, top}, {hub + 13, h - 1.0f}, {hub - 13, h - 1.0f}}),
           linear({hub - 13, 0}, hex(0xffd3e6), {hub + 13, 0}, hex(0xf29cc3)), P::outline);
    // Bands stand at y 48, 64, 80 and 96; the next, 112, is already at the limit.
    for (float y = top + 22; y < h - 8; y += 16) c.fill(roundRect(hub - 12, y, 24, 3, 1.5f), withAlpha(P::white, 0.8f));
    c.draw(roundRect(hub - 5, h - 17.0f, 10, 16, 5), P::milkChoc, P::outline, 1);
    c.draw(ellipse({hub, top + 1}, 10, 6), P::chocolate, P::outline, 1);
    // Flower bush beside the tower.
    for (int i = 0; i < 3; ++i) c.draw(circle({31.0f + i * 5, h - 8.0f - (i % 2) * 4}, 5), P::mint, P::outline, 1);
    c.fill(circle({33, h - 13.0f}, 2.2f), P::pink);
    c.fill(circle({40, h - 9.0f}, 2.2f), P::lemon);
    return c;
}

Canvas windmillFan() {
    const int s = 100;
    Canvas c(s, s);
    const Vec o{s / 2.0f, s / 2.0f};
    for (int i = 0; i < 4; ++i) {
        // The blades are a quarter turn apart; the extra 0.3 radians tilts the whole cross off the
        // axes.
        const float a = i * kPi / 2 + 0.3f;
        const Vec d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        // Turns blade coordinates into canvas ones: along runs outwards from the hub and side runs
        // at right angles to it, so one set of numbers serves the four blades.
        auto at = [&](float along, float side) {
            return Vec{o.x + d.x * along + n.x * side, o.y + d.y * along + n.y * side};
        };
        // The blade lies mostly on one side of its spar. Its farthest corner, 47 out and 10 aside,
        // is about 48 from the hub, inside the canvas's half width of 50, so it fits at whatever
        // angle the blade has.
        c.draw(polygon({at(6, -2), at(47, -3), at(47, 10), at(12, 6)}), i % 2 ? P::cream : hex(0xa8d8ff), P::outline,
               1.4f);
        c.fill(capsule(at(4, 0), at(46, 0), 1.3f), P::milkChoc);
    }
    // The hub has radius 6 and the spars start 4 out, so drawing it last covers their inner ends.
    c.draw(circle(o, 6), P::cherry, P::outline, 1.2f);
    return c;
}

Canvas tent() {
    const int w = 100, h = 120;
    Canvas c(w, h);
    const float W = w, H = h;
    const Shape body = polygon({{8, H * 0.42f}, {W / 2, 10}, {W - 8, H * 0.42f}, {W - 4, H - 1}, {4, H - 1}});
    c.fill(body, P::white);
    // Stripes fan out from the top of the tent. At the foot, i = -3 covers -39 to -26 from the
    // middle and i = 1 covers 13 to 26, which leaves white gaps of equal width. The last one
    // reaches 52, beyond the wall, and is clipped by the body.
    for (int i = -3; i <= 3; i += 2) {
        const Shape stripe = polygon({{W / 2, 10}, {W / 2 + i * 13.0f, H}, {W / 2 + (i + 1) * 13.0f, H}});
        c.fill(intersect(body, stripe), P::cherry);
    }
    // The outline waits until the stripes are in, as they run right up to the body's edge.
    c.stroke(body, 1.6f, P::outline);
    c.draw(polygon({{W / 2 - 12, H - 1}, {W / 2, H * 0.6f}, {W / 2 + 12, H - 1}}), darker(P::chocolate, 0.2f),
           P::outline, 1.2f);
    // The row of balls lies close to the corner line where roof and wall meet, at 0.42 of the
    // height.
    for (float x = 10; x < W - 8; x += 14) c.draw(circle({x + 4, H * 0.44f}, 4), P::lemon, P::outline, 1);
    c.draw(polygon({{W / 2, 11}, {W / 2, 0}, {W / 2 + 14, 4}}), P::pink, P::outline, 1);
    return c;
}

// A little Ferris wheel with candy cabins.
Canvas ferrisWheel() {
    const int w = 110, h = 130;
    Canvas c(w, h);
    const Vec o{w / 2.0f, 52};
    const float r = 44;
    // Both legs start at the axle and are drawn before the wheel, so rim, spokes and hub appear in
    // front.
    c.draw(polygon({{o.x - 3, o.y}, {o.x + 3, o.y}, {o.x + 26, h - 1.0f}, {o.x + 18, h - 1.0f}}), P::milkChoc,
           P::outline, 1);
    c.draw(polygon({{o.x - 3, o.y}, {o.x + 3, o.y}, {o.x - 18, h - 1.0f}, {o.x - 26, h - 1.0f}}), P::milkChoc,
           P::outline, 1);
    // A wide dark ring under a narrower pink one leaves (4 - 2.4) / 2 = 0.8 of dark edge on either
    // side of the rim.
    c.stroke(circle(o, r), 4, P::outline);
    c.stroke(circle(o, r), 2.4f, P::pink);
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        c.fill(capsule(o, {o.x + r * std::cos(a), o.y + r * std::sin(a)}, 1), P::outline);
    }
    for (int i = 0; i < 8; ++i) {
        // The extra eighth of pi puts each cabin midway between two spokes.
        const float a = i * kPi / 4 + kPi / 8;
        const Vec p{o.x + r * std::cos(a), o.y + r * std::sin(a)};
        // Each cabin reaches from 2 above its point on the rim to 8 below, so it seems to hang.
        // The four colours repeat after half a turn, which gives opposite cabins the same one.
        c.draw(roundRect(p.x - 6, p.y - 2, 12, 10, 4), std::array<Color, 4>{P::lemon, P::mint, P::lilac, P::sky}[i % 4],
               P::outline, 1);
    }
    c.draw(circle(o, 5), P::cherry, P::outline, 1);
    return c;
}

// Floor tiles repeat with their own width, so a strip of them shows no seam.
Canvas groundTile() {
    // The width is tied to the grass: its edge repeats every 11, and 176 holds exactly 16 repeats.
    // Another width must also be a multiple of 11 or the seam will show.
    const int w = 176, h = 32;
    Canvas c(w, h);
    c.fill(roundRect(0, 5, w, h - 5.0f, 0), linear({0, 5}, P::milkChoc, {0, 32}, P::chocolate));
    // Taking the absolute value halves the sine's period to 11. The edge is at y 5 for x = 0 and
    // again for x = 176, so neighbouring tiles meet at the same height.
    Shape tufts{[=](float x, float y) { return y - (5 - 4 * std::fabs(std::sin(x * kPi / 11))); }, 0, 0, w, 6};
    c.fill(tufts, hex(0x6fd39b));
    Rng rng(11);
    for (int i = 0; i < 18; ++i) {
        // Stones stay 6 from the sides, more than their largest half width of 3.5, so none is cut
        // where two tiles join.
        const Vec p{rng.uniform(6, w - 6.0f), rng.uniform(17, h - 4.0f)};
        c.fill(ellipse(p, rng.uniform(2, 3.5f), 1.8f), i % 3 ? darker(P::chocolate, 0.25f) : P::caramel);
    }
    return c;
}

// The width is nine steps of 21. The last dash starts at 174 and the next tile's first at 189 + 6
// = 195, so the spacing carries on across the join.
Canvas topLine() {
    const int w = 189, h = 10;
    Canvas c(w, h);
    c.fill(roundRect(0, 0, w, h, 0), linear({0, 0}, lighter(P::pink, 0.3f), {0, 10}, P::hotPink));
    // The dark lines run the full width along the top and bottom only; lines at the sides would
    // show up at each repeat.
    c.fill(roundRect(0, 0, w, 1.2f, 0), darker(P::hotPink, 0.35f));
    c.fill(roundRect(0, h - 1.2f, w, 1.2f, 0), darker(P::hotPink, 0.35f));
    for (int i = 0; i < 9; ++i) {
        const float x = 6 + i * 21.0f;
        c.fill(capsule({x, 3.5f}, {x + 8, 3.5f}, 1.2f), withAlpha(P::white, 0.85f));
    }
    return c;
}

struct ChocStyle {
    int w, h;
    Color base;
    float segment;  // width of one square of the bar
};

// Platforms, the shelf and the step blocks are chocolate bars.
Canvas chocolateBar(const ChocStyle& s) {
    Canvas c(s.w, s.h);
    drawChocolateBar(c, {0, 0, static_cast<float>(s.w), static_cast<float>(s.h)}, s.base, s.segment);
    return c;
}

}  // namespace

// Queues the world pictures as functions to be called later. The style tables here are locals, so
// the closures made in the loops hold copies of their entries, not references.
void addWorldArt(std::vector<ImageAsset>& out) {
    out.push_back({"background.png", "sky, sun, candy hills and cream meadow; tiles every 800", background});
    const int cloudSize[5][2] = {{110, 50}, {84, 40}, {124, 54}, {70, 34}, {96, 44}};
    for (int i = 0; i < 5; ++i) {
        const int w = cloudSize[i][0], h = cloudSize[i][1];
        // Each cloud gets its own seed, 100 to 104, so they differ in shape as well as size. The
        // [=] also copies i, whose value changes as the loop goes on.
        out.push_back({"cloud" + std::to_string(i + 1) + ".png", "puffy cloud", [=] { return cloud(w, h, 100u + i); }});
    }
    const HouseStyle houses[4] = {{56, 70, hex(0xe0a060), P::pink, P::white, false},
                                  {48, 62, hex(0xf5d0a0), P::mint, P::cherry, true},
                                  {64, 76, hex(0xc98a52), P::lilac, P::lemon, false},
                                  {60, 66, hex(0xffc8d8), P::chocolate, P::white, true}};
    for (int i = 0; i < 4; ++i)
        out.push_back({"house" + std::to_string(i + 1) + ".png", "gingerbread cottage with icing",
                       [s = houses[i]] { return house(s); }});
    // Each mountain reaches down past the floor line from the height it is placed at.
    const MountStyle mounts[7] = {
        {300, 150, hex(0xb68cd8), P::cream, 0.45f}, {360, 230, hex(0x9ed8b8), P::white, 0.55f},
        {260, 140, hex(0xf2a6c4), P::cream, 0.5f},  {220, 130, hex(0xc28a5a), hex(0xffe8f0), 0.4f},
        {380, 260, hex(0xa8c4f0), P::white, 0.5f},  {200, 120, hex(0xf5c078), P::pink, 0.6f},
        {240, 130, hex(0x8fcfd8), P::cream, 0.45f}};
    // The index is both the table row and the number in the file name, less one, so inserting a
    // row renumbers those after it.
    for (int i = 0; i < 7; ++i)
        out.push_back({"mount" + std::to_string(i + 1) + ".png", "pudding hill with dripping frosting and sprinkles",
                       [s = mounts[i]] { return mountain(s); }});
    out.push_back(
        {"tree1.png", "cotton-candy tree on a candy-cane trunk", [] { return tree(TreeKind::CottonCandy, 84, 130); }});
    out.push_back({"tree2.png", "swirl-lollipop tree", [] { return tree(TreeKind::Swirl, 72, 128); }});
    out.push_back({"tree3.png", "three-tier mint gumdrop tree", [] { return tree(TreeKind::Gumdrop, 90, 130); }});
    out.push_back({"wbody.png", "windmill tower; the fan's hub is 8 left of and 30 above its centre", windmillBody});
    out.push_back({"wfan.png", "four-bladed windmill fan, hub at the centre", windmillFan});
    out.push_back({"tent.png", "striped circus tent", tent});
    out.push_back({"cicle.png", "small Ferris wheel with candy cabins", ferrisWheel});
    out.push_back(
        {"lineg.png", "chocolate soil with a grass fringe; ground strip tile, repeats every 176", groundTile});
    out.push_back({"linetop.png", "pink icing line, the floor's top; repeats every 189", topLine});
    // The three platforms share one size and differ only in colour; 200 by 25 makes eight squares
    // each.
    const ChocStyle platforms[3] = {
        {200, 22, P::chocolate, 25}, {200, 22, P::milkChoc, 25}, {200, 22, hex(0xa8683a), 25}};
    for (int i = 0; i < 3; ++i)
        out.push_back({"platform" + std::to_string(i + 1) + ".png", "chocolate-bar platform",
                       [s = platforms[i]] { return chocolateBar(s); }});
    out.push_back({"wascor.png", "step block (hidden in play), a chocolate square", [] {
                       return chocolateBar({20, 20, P::milkChoc, 10});
                   }});
    out.push_back({"suppo.png", "shelf under the GAME OVER letters (hidden in play)", [] {
                       // 700 by 35 comes to 20 squares, with no groove on the right edge.
                       return chocolateBar({700, 44, P::chocolate, 35});
                   }});
}

}  // namespace art
