/*
 * Paints the sweets that several pictures share, each laid out from the box it is given, so the
 * same routine serves a small HUD icon and a large scene piece. Shapes are distance functions,
 * negative inside, with bounds beside them; they are combined by union and intersection and then
 * filled or stroked. Later strokes cover earlier ones, so each painter works from back to front
 * and ends with its topmost detail, such as a highlight or a cherry. Minimum sizes keep thin parts
 * visible in small boxes.
 */
#include "sweets.h"

#include <algorithm>
#include <cmath>

#include "assets.h"

namespace art {

namespace P = palette;
namespace {
constexpr float kPi = 3.14159265f;
}

// Subtracting the angle's share of the pitch from the radius gives a value that is constant along
// each turn. The angle jumps by a full circle on the left of the centre, which shifts the value by
// exactly one pitch, so the fmod hides the jump. The copies in [=] are needed because the shape
// outlives this call.
Shape spiral(Vec o, float radius, float pitch, float thickness) {
    return {[=](float x, float y) {
                const float dx = x - o.x, dy = y - o.y;
                const float r = std::hypot(dx, dy);
                // The added 100 pitches keep the argument positive, as fmod of a negative number
                // would be negative and break the band near the centre.
                const float f = std::fmod(r - std::atan2(dy, dx) / (2 * kPi) * pitch + 100 * pitch, pitch);
                // The band is centred on half a pitch: with pitch 10 and thickness 4.8, f = 5
                // gives -2.4, inside, and f = 0 gives 2.6, outside. The second term cuts the band
                // off at the radius.
                return std::max(std::fabs(f - pitch / 2) - thickness / 2, r - radius);
            },
            o.x - radius, o.y - radius, o.x + radius, o.y + radius};
}

Shape star(Vec o, float outer, float inner) {
    std::vector<Vec> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which points up since y grows downwards, and goes on in steps of
        // 36, so even corners are tips and odd ones notches.
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = i % 2 ? inner : outer;
        pts.push_back({o.x + r * std::cos(a), o.y + r * std::sin(a)});
    }
    return polygon(pts);
}

void drawChocolateBar(Canvas& c, Box b, Color base, float segment) {
    const float r = std::min(5.0f, b.h / 3);
    c.draw(roundRect(b.x + 0.75f, b.y + 0.75f, b.w - 1.5f, b.h - 1.5f, r), glossy(base, b.y, b.y + b.h),
           darker(base, 0.55f), 1.5f);
    // Stopping 2 short of the right edge keeps a groove off the rim when segments divide the width
    // evenly: 200 by 25 gives grooves at 25 to 175, hence eight squares.
    for (float x = b.x + segment; x < b.x + b.w - 2; x += segment)
        c.fill(roundRect(x - 0.7f, b.y + 2, 1.4f, b.h - 4, 0.7f), darker(base, 0.35f));
    c.fill(roundRect(b.x + 3, b.y + 2.2f, b.w - 6, std::max(1.5f, b.h * 0.14f), 1), withAlpha(P::white, 0.3f));
}

void drawLollipop(Canvas& c, Box b, Color disc, Color swirl, bool rings) {
    // The disc takes at most three quarters of the height and leaves the rest to the stick. A 24
    // by 30 box gives min(24, 22.5) / 2 - 1 = 10.25.
    const float r = std::min(b.w, b.h * 0.75f) / 2 - 1;
    const Vec o{b.x + b.w / 2, b.y + r + 1};
    // The stick runs up to the disc's centre and is drawn first, so the disc hides the join.
    c.draw(roundRect(o.x - 1.6f, o.y, 3.2f, b.y + b.h - o.y - 0.5f, 1.5f), P::white, hex(0x9a8a80), 1);
    c.draw(circle(o, r), disc, P::outline, 1.3f);
    if (rings) {
        for (float rr = r * 0.3f; rr < r; rr += r * 0.35f) c.stroke(circle(o, rr), r * 0.14f, swirl);
    } else {
        c.fill(spiral(o, r - 1, r * 0.45f, r * 0.2f), swirl);
    }
    c.fill(ellipse({o.x - r * 0.35f, o.y - r * 0.42f}, r * 0.28f, r * 0.16f), withAlpha(P::white, 0.6f));
}

void drawIceCream(Canvas& c, Box b, Color scoop, Color topScoop) {
    const float cx = b.x + b.w / 2;
    const float coneTop = b.y + b.h * 0.5f;
    const Shape cone = polygon({{b.x + b.w * 0.16f, coneTop}, {b.x + b.w * 0.84f, coneTop}, {cx, b.y + b.h - 0.5f}});
    c.fill(cone, glossy(P::caramel, coneTop, b.y + b.h));
    const float step = b.w * 0.2f;
    // The waffle lines run at 45 degrees for the full box height, far enough to cross the cone,
    // which then clips them.
    for (float k = -3; k <= 3; ++k) {
        const float x = cx + k * step;
        c.fill(intersect(cone, capsule({x, coneTop}, {x + b.h, coneTop + b.h}, 0.55f)), darker(P::caramel, 0.4f));
        c.fill(intersect(cone, capsule({x, coneTop}, {x - b.h, coneTop + b.h}, 0.55f)), darker(P::caramel, 0.4f));
    }
    c.stroke(cone, 1.2f, P::outline);
    // The lower scoop covers the cone's rim and the upper one covers the lower. In a 30 by 44 box
    // the upper is centred at y 9.58 with radius 9, so it just fits under the top.
    const float sr = b.w * 0.36f;
    c.draw(circle({cx, coneTop - sr * 0.35f}, sr), glossy(scoop, coneTop - sr * 1.4f, coneTop + sr * 0.5f), P::outline,
           1.2f);
    const float tr = b.w * 0.3f;
    c.draw(circle({cx, coneTop - sr * 1.15f}, tr), glossy(topScoop, coneTop - sr * 2, coneTop - sr * 0.5f), P::outline,
           1.2f);
    c.draw(circle({cx + tr * 0.3f, b.y + std::max(2.0f, b.w * 0.1f)}, std::max(1.5f, b.w * 0.09f)), P::cherry,
           P::outline, 0.8f);
}

void drawChocApple(Canvas& c, Box b) {
    const Vec o{b.x + b.w / 2, b.y + b.h * 0.58f};
    const float rx = b.w / 2 - 1, ry = b.h * 0.4f;
    const Shape apple =
        unite(ellipse({o.x - rx * 0.35f, o.y}, rx * 0.68f, ry), ellipse({o.x + rx * 0.35f, o.y}, rx * 0.68f, ry));
    c.fill(apple, glossy(P::cherry, o.y - ry, o.y + ry));
    // Dipped in chocolate up to a wavy line.
    Shape dip{[=](float x, float y) { return (o.y - ry * 0.05f + 1.5f * std::sin(x * 1.3f)) - y; }, b.x, o.y - ry,
              b.x + b.w, b.y + b.h};
    // The dip's value is negative below the wavy line, so the intersection coats only the lower
    // part of the apple.
    c.fill(intersect(apple, dip), glossy(P::chocolate, o.y, o.y + ry));
    // Outlined after both fills, since either would cover the inner half of the line.
    c.stroke(apple, 1.2f, P::outline);
    c.fill(capsule({o.x, o.y - ry * 0.7f}, {o.x + 1, b.y + 1.5f}, std::max(0.9f, b.w * 0.05f)), P::milkChoc);
    c.fill(ellipse({o.x + b.w * 0.2f, b.y + b.h * 0.16f}, b.w * 0.16f, b.h * 0.07f), hex(0x5cc46a));
    c.fill(ellipse({o.x - rx * 0.45f, o.y - ry * 0.45f}, rx * 0.2f, ry * 0.14f), withAlpha(P::white, 0.7f));
}

void drawHeart(Canvas& c, Box b, Color base, float opacity, Color backdrop) {
    const float r = b.w * 0.27f;
    const float top = b.y + r + 0.8f;
    const Shape heart =
        unite(unite(circle({b.x + b.w / 2 - r * 0.85f, top}, r), circle({b.x + b.w / 2 + r * 0.85f, top}, r)),
              polygon({{b.x + b.w / 2 - r * 1.8f, top + r * 0.35f},
                       {b.x + b.w / 2 + r * 1.8f, top + r * 0.35f},
                       {b.x + b.w / 2, b.y + b.h - 0.8f}}));
    // Kept as a paint function of position, because the see-through branch has to convert its
    // colour point by point.
    const Paint body = glossy(base, b.y, b.y + b.h);
    const Color rim = darker(base, 0.55f);
    const float rimWidth = std::max(1.0f, b.w * 0.05f);
    if (opacity < 1) {
        // The rim as a ring outside the body, so that none of it shows through the body.
        c.fill(subtract(grown(heart, rimWidth * 0.75f), heart), rim);
        c.fill(heart, [&](float x, float y) { return seenOver(body(x, y), backdrop, opacity); });
    } else {
        c.draw(heart, body, rim, rimWidth);
    }
    c.fill(ellipse({b.x + b.w / 2 - r * 0.9f, top - r * 0.25f}, r * 0.4f, r * 0.25f), withAlpha(P::white, 0.7f));
}

}  // namespace art
