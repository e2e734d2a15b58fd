// The heroine, the two monsters and their attacks, as animation sheets.
#include <cmath>

#include "assets.h"
#include "sweets.h"

namespace art {
namespace {

namespace P = palette;
constexpr float kPi = 3.14159265f;

// The canvas's y grows downwards, hence the added cosine: a quarter turn with length 6 moves the
// point 6 to the right and not down at all.
Vec along(Vec from, float angle, float length) {
    // Angle 0 points straight down, positive swings forward (to the right).
    return {from.x + length * std::sin(angle), from.y + length * std::cos(angle)};
}

// One picture of the heroine; she faces right, towards where the world comes from.
struct Pose {
    float bob = 0;                  // whole figure up (negative) or down
    float legs[2] = {0, 0};         // thigh angles, back leg first
    // Subtracted from the thigh angle, so a positive value swings the shin backwards.
    float knees[2] = {0, 0};        // how far each shin folds back
    float arms[2] = {0.3f, -0.3f};  // upper-arm angles, back arm first
    // Added to the upper-arm angle, the opposite of the knees: arm 0.3 with elbow 0.4 puts the
    // forearm at 0.7, further forward.
    float elbows[2] = {0.4f, 0.4f};
    bool blink = false;
    bool holdsApple = false;  // front hand carries an apple to throw
    float smile = 1;          // 0 flat, 1 big open smile
};

const Color kSkin = hex(0xffd2b0);
const Color kHair = hex(0x7a3b1a);
const Color kDress = hex(0xff6fa8);

// Draws an arm or a leg as two capsules plus a hand or shoe. A positive bend turns the second
// segment back, so callers pass knees as they are and elbows negated. The end piece comes last to
// cover the tip, and sits a little to the right because she faces that way.
void limb(Canvas& c, Vec root, float angle, float bend, float l1, float l2, float thick, Color skin, Color end,
          float endSize) {
    const Vec joint = along(root, angle, l1);
    const Vec tip = along(joint, angle - bend, l2);
    c.draw(capsule(root, joint, thick), skin, P::outline, 1.0f);
    c.draw(capsule(joint, tip, thick * 0.92f), skin, P::outline, 1.0f);
    c.draw(ellipse({tip.x + endSize * 0.35f, tip.y}, endSize, endSize * 0.62f), end, P::outline, 0.9f);
}

void drawHeroine(Canvas& c, const Pose& p) {
    const float b = p.bob;
    // Coordinates are fixed for a 44 x 59 cell. Both joints carry the bob, so the limbs, feet
    // included, move with the body.
    const Vec hip{22, 42 + b}, shoulder{23, 29 + b};
    // The far limbs are darker, set one pixel to the left and drawn first, so they read as lying
    // behind the dress.
    const Color backSkin = darker(kSkin, 0.12f);
    limb(c, {shoulder.x - 1, shoulder.y}, p.arms[0], -p.elbows[0], 6, 6, 1.7f, backSkin, backSkin, 1.8f);
    limb(c, {hip.x - 1, hip.y}, p.legs[0], p.knees[0], 7.5f, 7, 2.1f, backSkin, hex(0xb0203a), 2.8f);
    // Ponytail behind the head, bouncing with the run.
    c.draw(ellipse({10, 13 + b * 1.5f}, 5, 7), kHair, P::outline, 1.1f);
    c.draw(circle({13.5f, 9 + b}, 2.6f), P::lemon, P::outline, 0.8f);
    // Dress.
    const Shape dress = polygon({{19, 26 + b}, {28, 26 + b}, {33, 44 + b}, {13, 44 + b}});
    // Skirt and hem are united before drawing so that one outline runs round both, with no line
    // between them.
    c.draw(unite(dress, roundRect(13, 41 + b, 20, 4, 2)), glossy(kDress, 26 + b, 45 + b), P::outline, 1.1f);
    for (Vec d : {Vec{20, 36}, Vec{26, 39}, Vec{17, 41}, Vec{29, 42}, Vec{24, 32}})
        c.fill(circle({d.x, d.y + b}, 1.1f), withAlpha(P::white, 0.9f));
    // Drawn after the dress, so the front thigh lies over the hem.
    limb(c, hip, p.legs[1], p.knees[1], 7.5f, 7, 2.1f, kSkin, hex(0xd6304e), 2.8f);
    // Head with hair.
    const Vec head{25, 15 + b};
    c.draw(circle({head.x - 1, head.y - 1}, 11.5f), kHair, P::outline, 1.2f);
    c.draw(ellipse(head, 9.5f, 10), kSkin, P::outline, 1.0f);
    // The fringe: the circle repeats the hair's outline, and the polygon overshoots it at the
    // sides, so only the zigzag lower edge shapes the hairline over the face.
    c.fill(
        intersect(circle({head.x - 1, head.y - 1}, 11.5f),
                  polygon({{10, 0}, {40, 0}, {40, head.y - 5}, {30, head.y - 2}, {24, head.y - 6}, {10, head.y + 6}})),
        kHair);
    const Vec eye{head.x + 4, head.y + 1};
    if (p.blink) {
        c.fill(capsule({eye.x - 1.8f, eye.y}, {eye.x + 1.8f, eye.y}, 0.7f), P::outline);
    } else {
        c.fill(ellipse(eye, 1.7f, 2.4f), hex(0x3a1a0a));
        c.fill(circle({eye.x + 0.6f, eye.y - 0.9f}, 0.7f), P::white);
    }
    c.fill(circle({head.x + 2, head.y + 5}, 1.8f), withAlpha(hex(0xff8aa0), 0.7f));
    const float open = 0.6f + 1.2f * p.smile;
    // The rectangle cuts the ellipse just above its middle, leaving a flat upper lip. At smile 1,
    // open is 1.8 and the mouth spans 5.2 to 7.3 below the head's centre.
    c.fill(intersect(ellipse({head.x + 6, head.y + 5.5f}, 2.4f, open), roundRect(0, head.y + 5.2f, 44, 8, 0)),
           hex(0xa02030));
    // Bow on top.
    c.draw(unite(ellipse({head.x - 4, head.y - 11}, 3.5f, 2.4f), ellipse({head.x + 2, head.y - 11}, 3.5f, 2.4f)),
           P::hotPink, P::outline, 0.9f);
    // Front arm last so it swings over the dress.
    const Vec hand = along(along(shoulder, p.arms[1], 6), p.arms[1] + p.elbows[1], 6);
    limb(c, shoulder, p.arms[1], -p.elbows[1], 6, 6, 1.8f, kSkin, kSkin, 1.9f);
    if (p.holdsApple) drawChocApple(c, {hand.x - 3, hand.y - 6, 9, 10});
}

// Frames: 1-4 idle, 5-10 walking, 11-16 jump (15-16 also throw), 17-21 running.
Pose heroinePose(int k) {
    // Starts from the defaults in Pose, so whatever a branch does not set keeps them; the jump
    // frames, for example, keep the full smile.
    Pose p;
    if (k <= 4) {
        p.bob = (k == 2 || k == 3) ? 0.6f : 0;
        p.legs[0] = -0.1f, p.legs[1] = 0.1f;
        p.arms[0] = 0.15f + 0.05f * k, p.arms[1] = -0.15f;
        p.blink = k == 3;
        p.smile = 0.5f;
    } else if (k <= 10) {
        // Six frames step the phase by 60 degrees, so frame 10 leads back into frame 5 without a
        // jump. The legs swing in opposition, and a knee folds only while its leg is behind. At
        // frame 6 the thighs are at about 0.30 and -0.30, and the front leg's knee folds by 0.43.
        const float ph = 2 * kPi * (k - 5) / 6.0f;
        p.legs[0] = 0.35f * std::sin(ph), p.legs[1] = -0.35f * std::sin(ph);
        p.knees[0] = 0.5f * std::max(0.0f, -std::sin(ph)), p.knees[1] = 0.5f * std::max(0.0f, std::sin(ph));
        p.arms[0] = 0.35f * std::sin(ph), p.arms[1] = -0.35f * std::sin(ph);
        p.bob = -0.6f * std::fabs(std::sin(ph));
        p.smile = 0.6f;
    } else if (k <= 16) {
        switch (k) {
            case 11:  // crouch
                p.bob = 3, p.legs[0] = 0.7f, p.legs[1] = 0.9f, p.knees[0] = 1.4f, p.knees[1] = 1.6f;
                p.arms[0] = -0.6f, p.arms[1] = -0.4f;
                break;
            case 12:  // push off
                p.bob = -2, p.legs[0] = -0.5f, p.legs[1] = -0.2f, p.knees[0] = 0.3f, p.knees[1] = 0.2f;
                p.arms[0] = -2.3f, p.arms[1] = 1.6f, p.elbows[0] = p.elbows[1] = 0.2f;
                break;
            case 13:  // tucked
            case 14:
                p.bob = k == 13 ? -3 : -4, p.legs[0] = 1.3f, p.legs[1] = 1.5f, p.knees[0] = 2.3f, p.knees[1] = 2.4f;
                p.arms[0] = -2.0f, p.arms[1] = 1.3f, p.elbows[0] = p.elbows[1] = 0.4f;
                break;
            default:  // 15, 16: stretched out, front arm flinging forward
                p.bob = k == 15 ? -3 : -1, p.legs[0] = -0.4f, p.legs[1] = 0.5f, p.knees[0] = 0.6f, p.knees[1] = 0.7f;
                // On frame 15 the upper arm is raised past horizontal (1.9) and the negative elbow
                // brings the forearm down to 1.4. The apple is drawn on that frame alone, so frame
                // 16 shows an empty hand.
                p.arms[0] = -0.9f, p.arms[1] = k == 15 ? 1.9f : 1.4f, p.elbows[1] = k == 15 ? -0.5f : -0.1f;
                p.holdsApple = k == 15;
                break;
        }
    } else {
        // Five frames step by 72 degrees, again closing the loop. Unlike in the walk, the knees
        // keep a bend of at least 0.2.
        const float ph = 2 * kPi * (k - 17) / 5.0f;
        p.legs[0] = 0.75f * std::sin(ph), p.legs[1] = -0.75f * std::sin(ph);
        p.knees[0] = 1.2f * std::max(0.0f, -std::sin(ph)) + 0.2f;
        p.knees[1] = 1.2f * std::max(0.0f, std::sin(ph)) + 0.2f;
        p.arms[0] = 0.8f * std::sin(ph), p.arms[1] = -0.8f * std::sin(ph);
        p.elbows[0] = p.elbows[1] = 0.9f;
        // The cosine lifts her highest as the legs pass each other, whereas the walk is highest
        // when they are spread.
        p.bob = -1.2f * std::fabs(std::cos(ph));
    }
    return p;
}

struct MonsterStyle {
    Color body, belly, horn;
    bool oneEye;  // the purple monster is a cyclops with horns
    int cycle;    // frames in its walking loop
};

// A monster for frame k of its sheet; it faces left, towards the heroine.
void drawMonster(Canvas& c, const MonsterStyle& s, int k) {
    const float W = static_cast<float>(c.width()), H = static_cast<float>(c.height());
    // Wraps after s.cycle frames, so with a cycle of 24, frames 25 to 31 repeat the phases of
    // frames 1 to 7.
    const float ph = 2 * kPi * ((k - 1) % s.cycle) / s.cycle;
    // Runs twice per loop, like the hop; width grows as height shrinks, so the body seems to keep
    // its volume.
    const float squash = 0.07f * std::sin(2 * ph);
    const float hop = 2.0f * std::fabs(std::sin(ph));
    const float rx = W * 0.38f * (1 + squash), ry = H * (s.oneEye ? 0.34f : 0.3f) * (1 - squash);
    // Measured up from the bottom edge, so the body's underside stays 4 pixels above it, plus the
    // hop, however much it squashes. For the one-eyed style with H 32 at phase 0, ry is 10.88 and
    // the centre is at 17.12.
    const Vec o{W / 2, H - 4 - ry - hop};
    // Feet step in turn.
    for (int i = 0; i < 2; ++i) {
        // The feet are half a loop apart, so one rests while the other lifts. They ignore the hop
        // and are drawn before the body, which overlaps them.
        const float lift = 1.6f * std::max(0.0f, std::sin(ph + i * kPi));
        c.draw(ellipse({o.x + (i ? 5.5f : -5.5f), H - 3 - lift}, 4.2f, 2.4f), darker(s.body, 0.3f), P::outline, 1);
    }
    if (s.oneEye) {
        // The two base corners lie inside the body ellipse, so the body drawn later hides the
        // roots; side mirrors the horn.
        for (float side : {-1.0f, 1.0f})
            c.draw(polygon({{o.x + side * rx * 0.35f, o.y - ry * 0.8f},
                            {o.x + side * rx * 0.75f, o.y - ry * 1.28f},
                            {o.x + side * rx * 0.7f, o.y - ry * 0.55f}}),
                   s.horn, P::outline, 1);
    } else {
        for (float side : {-1.0f, 1.0f}) {
            // Both tips sway in the same direction, while their roots stay hidden behind the body.
            const Vec tip{o.x + side * rx * 0.5f + std::sin(ph) * 1.5f, o.y - ry - 3.0f};
            c.fill(capsule({o.x + side * rx * 0.3f, o.y - ry * 0.8f}, tip, 0.9f), P::outline);
            c.draw(circle(tip, 2), s.horn, P::outline, 0.9f);
        }
    }
    // The fringe circles are merged into the body before drawing, so a single outline and gradient
    // cover the whole.
    Shape body = ellipse(o, rx, ry);
    // Furry fringe along the bottom.
    for (int i = 0; i < 6; ++i)
        body = unite(body, circle({o.x - rx * 0.8f + i * rx * 0.32f, o.y + ry * 0.78f}, ry * 0.26f));
    c.draw(body, radial({o.x - rx * 0.3f, o.y - ry * 0.4f}, rx * 1.6f, lighter(s.body, 0.35f), darker(s.body, 0.2f)),
           P::outline, 1.2f);
    c.fill(ellipse({o.x - rx * 0.1f, o.y + ry * 0.3f}, rx * 0.5f, ry * 0.45f), withAlpha(s.belly, 0.8f));
    // With a cycle of 24 this closes the eyes on frames 25, 28 and 31. A sheet no longer than its
    // cycle never blinks.
    const bool blink = k > s.cycle && (k - s.cycle) % 3 == 1;  // spare frames after the loop
    auto eye = [&](Vec e, float r) {
        c.draw(circle(e, r), P::white, P::outline, 0.9f);
        if (blink) {
            c.fill(capsule({e.x - r * 0.7f, e.y}, {e.x + r * 0.7f, e.y}, 0.8f), P::outline);
        } else {
            // Pupil and glint sit left of the eye's centre, giving the leftward look.
            c.fill(circle({e.x - r * 0.35f, e.y + 0.3f}, r * 0.5f), hex(0x22101a));
            c.fill(circle({e.x - r * 0.5f, e.y - r * 0.2f}, r * 0.18f), P::white);
        }
    };
    if (s.oneEye) {
        eye({o.x - rx * 0.12f, o.y - ry * 0.3f}, ry * 0.42f);
    } else {
        eye({o.x - rx * 0.42f, o.y - ry * 0.3f}, ry * 0.3f);
        eye({o.x + rx * 0.12f, o.y - ry * 0.34f}, ry * 0.3f);
    }
    // The mouth chomps once per loop.
    const float open = 0.6f + 2.4f * std::max(0.0f, std::sin(ph));
    const Vec m{o.x - rx * 0.22f, o.y + ry * 0.32f};
    c.draw(ellipse(m, rx * 0.34f, open), hex(0x7a1030), P::outline, 0.9f);
    // The teeth hang from the upper lip with a fixed length of 2.4, so they stick out below the
    // mouth when it is nearly closed.
    for (float dx : {-rx * 0.16f, rx * 0.14f})
        c.fill(polygon({{m.x + dx - 1.4f, m.y - open}, {m.x + dx + 1.4f, m.y - open}, {m.x + dx, m.y - open + 2.4f}}),
               P::white);
}

// A spinning, pulsing ball of candy magic.
void drawAttack(Canvas& c, Color core, Color glow, int k) {
    // Each frame turns the star by 22.5 degrees. Its four points look alike every quarter turn and
    // the pulse lasts 8 frames, so the picture repeats every 8 frames and the 32 close without a
    // jump.
    const float a = 2 * kPi * (k - 1) / 32.0f;
    const Vec o{7.5f, 7.5f};
    const float pulse = 1 + 0.08f * std::sin(4 * a);
    // At the pulse's peak the radius is about 6.9, which still fits the 15-pixel cell around its
    // centre of 7.5.
    c.fill(circle(o, 6.4f * pulse), withAlpha(glow, 0.35f));
    std::vector<Vec> pts;
    for (int i = 0; i < 8; ++i) {
        // Alternating far and near corners make a four-pointed star.
        const float r = (i % 2 ? 2.4f : 6.0f) * pulse;
        const float t = a * 2 + i * kPi / 4;
        pts.push_back({o.x + r * std::cos(t), o.y + r * std::sin(t)});
    }
    c.draw(polygon(pts), glow, darker(glow, 0.5f), 0.8f);
    c.fill(circle(o, 2.6f), core);
    c.fill(circle({o.x - 0.8f, o.y - 0.8f}, 0.9f), P::white);
}

}  // namespace

// Only registers recipes; nothing is drawn until a caller runs make. The monster styles are
// locals, so their lambdas must capture them by value to outlive this call. Frame counts and sizes
// in the descriptions are plain text and have to be kept in step with the makeSheet arguments.
void addCharacterArt(std::vector<ImageAsset>& out) {
    out.push_back(
        {"fullsprs.png",
         "heroine Tansy, 21 frames of 44 x 59 (3 x 7): 1-4 idle, 5-10 walk, 11-16 jump (15-16 throw), 17-21 run",
         [] { return makeSheet(132, 413, 44, 59, 21, [](Canvas& c, int k) { drawHeroine(c, heroinePose(k)); }); }});
    // The cycle equals the sheet's 30 frames, so this monster has no spare frames and does not
    // blink.
    const MonsterStyle purple{hex(0x9b5de5), hex(0xe0c3ff), hex(0xfff1c1), true, 30};
    out.push_back(
        {"monster.png", "purple one-eyed monster, 30 frames of 34.4 x 32 (5 x 6): one chomping hop per loop",
         [=] { return makeSheet(174, 192, 34.4f, 32, 30, [=](Canvas& c, int k) { drawMonster(c, purple, k); }); }});
    // A cycle of 24 in a sheet of 31 leaves seven spare frames for blinking; the last four of the
    // 35 cells stay transparent.
    const MonsterStyle green{hex(0x5cc46a), hex(0xd8f5b0), hex(0xffe066), false, 24};
    out.push_back(
        {"monstergn.png",
         "green antenna monster, 31 frames of 36.4 x 33 (5 x 7): 1-24 chomping hop loop, 25-31 blinking",
         [=] { return makeSheet(182, 231, 36.4f, 33, 31, [=](Canvas& c, int k) { drawMonster(c, green, k); }); }});
    out.push_back({"pinkattack.png", "purple monster's spinning pink star ball, 32 frames of 15 x 15 (8 x 4)", [] {
                       return makeSheet(120, 60, 15, 15, 32,
                                        [](Canvas& c, int k) { drawAttack(c, P::white, P::hotPink, k); });
                   }});
    out.push_back({"greenattack.png", "green monster's spinning lime star ball, 32 frames of 15 x 15 (8 x 4)", [] {
                       return makeSheet(120, 60, 15, 15, 32,
                                        [](Canvas& c, int k) { drawAttack(c, P::lemon, hex(0x4cc25a), k); });
                   }});
}

}  // namespace art
