// Buttons, letters, the title and story band, and the tutorial's blinking panel.
#include <cctype>
#include <cmath>

#include "assets.h"
#include "sweets.h"

namespace art {
namespace {

namespace P = palette;

struct ButtonStyle {
    Color base;
    Color text;
};

// A two-frame sheet: frame 1 a candy pill, frame 2 lit up with a white rim and
// golden letters, so the button visibly blinks between them. The pill leaves `clearRight`
// transparent at the frame's right, where the frame runs past the field's edge.
Canvas buttonSheet(const std::vector<std::string>& lines, int fw, int fh, int clearRight, const ButtonStyle& s) {
    return makeSheet(fw * 2, fh, static_cast<float>(fw), static_cast<float>(fh), 2, [&](Canvas& c, int k) {
        const bool lit = k == 2;
        const float W = static_cast<float>(fw - clearRight), H = static_cast<float>(fh);
        const Color base = lit ? lighter(s.base, 0.25f) : s.base;
        const Shape pill = roundRect(2, 2, W - 4, H - 4, std::min(H / 2 - 2, 16.0f));
        c.draw(pill, glossy(base, 2, H - 2), lit ? P::white : P::outline, lit ? 2.4f : 1.6f);
        c.fill(roundRect(8, 4, W - 16, (H - 8) * 0.35f, std::min(H / 4, 8.0f)), withAlpha(P::white, 0.28f));
        const int lineH = static_cast<int>((H - 6) / lines.size());
        int size = 96;
        for (const auto& l : lines) size = std::min(size, fitFontSize(l, static_cast<int>(W) - 22, lineH, 2));
        for (size_t i = 0; i < lines.size(); ++i) {
            const float y = 3 + lineH * (i + 0.5f);
            c.text(lines[i], size, {W / 2, y}, solid(lit ? P::lemon : s.text), P::outline, 2);
        }
    });
}

struct LetterStyle {
    Color top, bottom, rim;
};

// One big capital: gradient-filled glyph with a thick candy rim.
Canvas letter(char ch, int w, int h, const LetterStyle& s) {
    Canvas c(w, h);
    const std::string t(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    const int size = fitFontSize(t, w, h + h / 6, 2);  // the font box has empty space below capitals
    c.text(t, size, {w / 2.0f, h / 2.0f + h * 0.03f}, linear({0, 4}, s.top, {0, h - 4.0f}, s.bottom), s.rim, 2);
    return c;
}

// The title and story band. Placed with its centre at (0, 80), only the
// part from x 480 and y 160 on is on screen; that part gets the frame.
Canvas storyBand() {
    const int w = 960, h = 480;
    Canvas c(w, h);
    c.fill(roundRect(0, 0, w, h, 0), linear({0, 160}, hex(0xfffaf0), {0, 480}, hex(0xffe6f2)));
    Rng rng(5);
    const Color sprinkles[4] = {P::pink, P::mint, P::lemon, P::sky};
    for (int i = 0; i < 160; ++i) {
        const Vec p{rng.uniform(490, 950), rng.uniform(170, 470)};
        const float a = rng.uniform(0, 3.14f);
        c.fill(capsule({p.x - 2.5f * std::cos(a), p.y - 2.5f * std::sin(a)},
                       {p.x + 2.5f * std::cos(a), p.y + 2.5f * std::sin(a)}, 1),
               withAlpha(sprinkles[i % 4], 0.55f));
    }
    // Candy-stripe frame around the visible field.
    const Shape frame = subtract(roundRect(480, 160, 480, 320, 0), roundRect(487, 167, 466, 306, 10));
    c.fill(frame, P::white);
    // The stripes lean left by the frame's height, so they start that far right of it to reach
    // its bottom right corner.
    for (float x = 300; x < 960 + 320 + 16; x += 16)
        c.fill(intersect(frame, polygon({{x, 160}, {x + 8, 160}, {x + 8 - 320, 480}, {x - 320, 480}})), P::hotPink);
    c.stroke(roundRect(487, 167, 466, 306, 10), 1.5f, P::outline);
    return c;
}

// The tutorial's hint panel: at x 480 its left half shows on the right edge,
// at x -170 its right 40 points show on the left edge.
Canvas hintPanel() {
    const int w = 420, h = 100;
    Canvas c(w, h);
    const Shape panel = roundRect(2, 2, w - 4.0f, h - 4.0f, 18);
    c.fill(panel,
           linear({0, 0}, withAlpha(P::lemon, 0.55f), {0, static_cast<float>(h)}, withAlpha(hex(0xffb347), 0.55f)));
    c.stroke(panel, 3, withAlpha(P::white, 0.9f));
    for (float x = 12; x < w - 20; x += 30) {
        const Shape chevron = polygon({{x, 30}, {x + 8, 30}, {x + 20, 50}, {x + 8, 70}, {x, 70}, {x + 12, 50}});
        c.fill(chevron, withAlpha(P::white, 0.85f));
    }
    return c;
}

}  // namespace

void addInterfaceArt(std::vector<ImageAsset>& out) {
    struct Button {
        const char* file;
        std::vector<std::string> label;
        int fw, fh;
        ButtonStyle style;
        int clearRight = 0;
    };
    const ButtonStyle pink{P::hotPink, P::white}, mint{hex(0x2fb88a), P::white}, choc{P::milkChoc, P::white},
        violet{hex(0x8d5ad6), P::white};
    // clang-format off
    const Button buttons[] = {
        {"pgspr.png", {"play"}, 118, 31, pink},
        {"stepspr.png", {"steps"}, 118, 31, mint},
        {"conspr.png", {"continue"}, 183, 36, pink, 14},  // its frame, centred at x 400, ends at 491.5
        {"nexspr.png", {"next"}, 76, 27, mint},
        {"plspr1.png", {"play again"}, 141, 27, pink},
        {"mmspr1.png", {"main menu"}, 141, 27, choc},
        {"ssaspr.png", {"see steps", "again"}, 146, 107, mint},
        {"stospr.png", {"story"}, 170, 76, violet},
    };
    // clang-format on
    for (const Button& b : buttons) {
        std::string caption = b.label[0];
        for (size_t i = 1; i < b.label.size(); ++i) caption += " " + b.label[i];
        out.push_back({b.file,
                       "button \"" + caption + "\", two frames of " + std::to_string(b.fw) + " x " +
                           std::to_string(b.fh) + " side by side (2nd lit up)",
                       [b] { return buttonSheet(b.label, b.fw, b.fh, b.clearRight, b.style); }});
    }
    const LetterStyle chocolate{hex(0xb57a4a), hex(0x4a2412), P::pink};
    for (char ch : std::string("gamevor"))
        out.push_back({std::string(1, ch) + ".png",
                       std::string("GAME OVER letter ") + char(std::toupper(ch)) + ", milk chocolate",
                       [=] { return letter(ch, 42, 44, chocolate); }});
    const LetterStyle caramel{hex(0xffe066), hex(0xf08a24), P::outline};
    for (char ch : std::string("score"))
        out.push_back({std::string(1, ch) + "a.png",
                       std::string("SCORE letter ") + char(std::toupper(ch)) + ", caramel",
                       [=] { return letter(ch, 30, 34, caramel); }});
    // Title letters: each file is its letter followed by "l.png".
    const LetterStyle candy[4] = {{hex(0xff9ccc), P::hotPink, P::white},
                                  {hex(0xb6f5dc), hex(0x2fb88a), P::white},
                                  {hex(0xfff2a0), hex(0xf5a300), P::white},
                                  {hex(0xd9c2ff), hex(0x7d4fd0), P::white}};
    // A dark rim keeps the pale candy readable on the cream band.
    const std::string title = "acdglnsy";
    for (size_t i = 0; i < title.size(); ++i) {
        const char ch = title[i];
        out.push_back({std::string(1, ch) + "l.png",
                       std::string("title letter ") + char(std::toupper(ch)) + ", candy with a white rim",
                       [ch, s = candy[i % 4]] {
                           return letter(ch, 46, 48, {s.top, s.bottom, darker(s.bottom, 0.55f)});
                       }});
    }
    out.push_back({"linio.png",
                   "cream band of the title and story; on screen only from (480, 160), where its candy frame is",
                   storyBand});
    out.push_back({"bbli.png", "translucent hint panel with arrows for the tutorial's gesture side", hintPanel});
}

}  // namespace art
