// A tiny vector-drawing toolkit: shapes are signed distance fields, paints
// colour a point, and a canvas composites them with anti-aliased edges.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace art {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

Color hex(unsigned rgb, float alpha = 1.0f);
Color mix(Color a, Color b, float t);
Color lighter(Color c, float t);  // towards white
Color darker(Color c, float t);   // towards black
Color withAlpha(Color c, float a);
// The colour that, laid at alpha a over backdrop, shows seen (as near as 0..1 allows).
Color seenOver(Color seen, Color backdrop, float a);

struct Vec {
    float x = 0, y = 0;
};

// What colour a point of a shape gets.
using Paint = std::function<Color(float x, float y)>;
Paint solid(Color c);
Paint linear(Vec p0, Color c0, Vec p1, Color c1);
Paint radial(Vec centre, float radius, Color inner, Color outer);
// Top-lit gloss used all over the sweets: lighter at the top of the box.
Paint glossy(Color base, float top, float bottom);

// A shape is its signed distance (negative inside, in pixels) and a bounding box.
struct Shape {
    std::function<float(float, float)> dist;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Shape circle(Vec c, float r);
Shape ellipse(Vec c, float rx, float ry);
Shape roundRect(float x, float y, float w, float h, float radius);
Shape polygon(std::vector<Vec> points);
Shape capsule(Vec a, Vec b, float r);
Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape moved(const Shape& s, float dx, float dy);
Shape grown(const Shape& s, float r);

class Canvas {
public:
    Canvas(int w, int h);

    int width() const { return w_; }
    int height() const { return h_; }

    void fill(const Shape& s, const Paint& p);
    void fill(const Shape& s, Color c) { fill(s, solid(c)); }
    // A band of the given width centred on the shape's edge.
    void stroke(const Shape& s, float width, Color c);
    // The house style: painted fill with a darker outline.
    void draw(const Shape& s, const Paint& p, Color outline, float outlineWidth = 1.5f);
    void draw(const Shape& s, Color c, Color outline, float outlineWidth = 1.5f) {
        draw(s, solid(c), outline, outlineWidth);
    }

    // Bold text centred on a point; outlinePx 0 draws no outline.
    void text(const std::string& s, int ptSize, Vec centre, const Paint& p, Color outline = {}, int outlinePx = 0);

    // Composites another canvas with its top-left corner at (dx, dy).
    void blit(const Canvas& src, int dx, int dy);
    // Composites a box-filtered shrink of src into the rectangle (dx, dy, dw, dh).
    void blitScaled(const Canvas& src, int dx, int dy, int dw, int dh);

    Color at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    SDL_Surface* toSurface() const;  // caller frees
    bool savePng(const std::string& path) const;

private:
    void blend(int x, int y, Color c, float coverage);
    void blendMask(const SDL_Surface* glyphs, int dx, int dy, const Paint& p);

    int w_, h_;
    std::vector<Color> px_;
};

// Largest bold font size whose rendering of s fits w x h.
int fitFontSize(const std::string& s, int w, int h, int outlinePx = 0);

// Opens the bold font once per size; the generator closes them at exit.
void setFontPath(const std::string& path);
void closeFonts();

}  // namespace art

namespace art {

// Deterministic pseudo-random numbers, so every run draws the same art.
class Rng {
public:
    explicit Rng(unsigned seed) : s_(seed * 2654435761u + 1u) {}
    unsigned next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float uniform(float lo, float hi) { return lo + (hi - lo) * (next() % 100000) / 100000.0f; }

private:
    unsigned s_;
};

// Lays out a sheet: frames numbered from 1 row by row. Fractional frame widths
// get a one-pixel clear margin so that either rounding of the frame edges cuts
// whole pictures; drawFrame draws frame k on a canvas of the cell's size.
Canvas makeSheet(int sheetW, int sheetH, float frameW, float frameH, int frames,
                 const std::function<void(Canvas&, int)>& drawFrame);

}  // namespace art
