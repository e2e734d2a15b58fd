/*
 * Rasterises vector art in software: a Shape answers the signed distance to its edge, a Paint
 * answers a colour for a point, and Canvas::fill turns the two into coverage and colour for the
 * pixels near the shape. Drawing ends in Canvas::blend, which composites onto straight (not
 * premultiplied) float pixels, so later calls cover earlier ones. Text takes the same route with
 * glyph alpha as coverage. Fonts sit in a file-wide cache keyed by size alone, so the path must be
 * set before text is first measured or drawn, and closeFonts must run while SDL_ttf is still
 * initialised.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace art {

Color hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Color mix(Color a, Color b, float t) {
    // Clamping makes gradients hold their end colours beyond their end points, since linear and
    // radial pass in unbounded t.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The target carries c's own alpha, so only the colour channels move.
Color lighter(Color c, float t) { return mix(c, {1, 1, 1, c.a}, t); }
Color darker(Color c, float t) { return mix(c, {0, 0, 0, c.a}, t); }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
Color seenOver(Color seen, Color backdrop, float a) {
    auto channel = [a](float s, float d) { return std::clamp((s - (1 - a) * d) / a, 0.0f, 1.0f); };
    return {channel(seen.r, backdrop.r), channel(seen.g, backdrop.g), channel(seen.b, backdrop.b), a};
}

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

Paint linear(Vec p0, Color c0, Vec p1, Color c1) {
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    // The floor avoids dividing by zero when both points coincide; t is then 0 and the paint is c0
    // throughout.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) { return mix(c0, c1, ((x - p0.x) * dx + (y - p0.y) * dy) / len2); };
}

Paint radial(Vec centre, float radius, Color inner, Color outer) {
    return [=](float x, float y) { return mix(inner, outer, std::hypot(x - centre.x, y - centre.y) / radius); };
}

Paint glossy(Color base, float top, float bottom) {
    return linear({0, top}, lighter(base, 0.45f), {0, bottom}, darker(base, 0.15f));
}

namespace {

float length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

Shape circle(Vec c, float r) {
    return {[=](float x, float y) { return length(x - c.x, y - c.y) - r; }, c.x - r, c.y - r, c.x + r, c.y + r};
}

Shape ellipse(Vec c, float rx, float ry) {
    if (std::fabs(rx - ry) < 1e-3f) return circle(c, rx);
    return {[=](float x, float y) {
                // A good approximation of the distance to an ellipse.
                const float px = (x - c.x), py = (y - c.y);
                // k0 is 1 on the edge, and dividing by k1 turns the excess into pixels. With rx 10
                // and ry 5, a point 20 to the right of the centre has k0 = 2 and k1 = 0.2, so the
                // distance is 2 * 1 / 0.2 = 10.
                const float k0 = length(px / rx, py / ry);
                const float k1 = length(px / (rx * rx), py / (ry * ry));
                // At the centre k1 is 0 and the division would fail; the nearest edge there is the
                // smaller radius away.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}

Shape roundRect(float x, float y, float w, float h, float radius) {
    const float cx = x + w / 2, cy = y + h / 2;
    // Limiting the radius to half the shorter side keeps hx and hy from going negative; a larger
    // request yields a pill.
    const float r = std::min({radius, w / 2, h / 2});
    const float hx = w / 2 - r, hy = h / 2 - r;
    return {[=](float px, float py) {
                // Folds the point into one quadrant and measures it from the inner box that the
                // corner radius is rolled around.
                const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
                return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            x, y, x + w, y + h};
}

Shape polygon(std::vector<Vec> v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec& p : v) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {[v](float px, float py) {
                float d = 1e9f, s = 1.0f;
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
                    const float wx = px - v[i].x, wy = py - v[i].y;
                    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
                    const float bx = wx - ex * t, by = wy - ey * t;
                    d = std::min(d, bx * bx + by * by);
                    const bool c1 = py >= v[i].y, c2 = py<v[j].y, c3 = ex * wy> ey * wx;
                    // Each edge that crosses the point's horizontal line on one side flips the
                    // sign, so an odd number of crossings means inside, whichever way the points
                    // wind. One comparison includes equality and the other does not, so a vertex
                    // on that line is not counted twice.
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            x0, y0, x1, y1};
}

Shape capsule(Vec a, Vec b, float r) {
    return {[=](float px, float py) {
                const float bx = b.x - a.x, by = b.y - a.y;
                // Clamping the projection to the segment gives the round ends; if a equals b the
                // capsule becomes a circle.
                const float t =
                    std::clamp(((px - a.x) * bx + (py - a.y) * by) / std::max(bx * bx + by * by, 1e-6f), 0.0f, 1.0f);
                return length(px - a.x - bx * t, py - a.y - by * t) - r;
            },
            std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
}

Shape unite(const Shape& a, const Shape& b) {
    return {[a, b](float x, float y) { return std::min(a.dist(x, y), b.dist(x, y)); }, std::min(a.x0, b.x0),
            std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape intersect(const Shape& a, const Shape& b) {
    // Shapes that lie far apart give an inverted box, and fill's loops then do not run.
    return {[a, b](float x, float y) { return std::max(a.dist(x, y), b.dist(x, y)); }, std::max(a.x0, b.x0),
            std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Shape subtract(const Shape& a, const Shape& b) {
    // Negating b turns its inside out. The result never reaches beyond a, so a's box is enough.
    return {[a, b](float x, float y) { return std::max(a.dist(x, y), -b.dist(x, y)); }, a.x0, a.y0, a.x1, a.y1};
}

Shape moved(const Shape& s, float dx, float dy) {
    // The query point moves the opposite way, which shifts the shape by (dx, dy).
    return {[s, dx, dy](float x, float y) { return s.dist(x - dx, y - dy); }, s.x0 + dx, s.y0 + dy, s.x1 + dx,
            s.y1 + dy};
}

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Color{0, 0, 0, 0}) {}

// Source-over with a division by the resulting alpha, because pixels store straight colour. White
// at 0.5 over opaque black gives 0.5 grey with alpha 1; over an empty pixel it stays pure white
// with alpha 0.5. Positions off the canvas are dropped here, which is what lets blit and text
// overhang the edges.
void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    Color& d = px_[static_cast<size_t>(y) * w_ + x];
    const float out = a + d.a * (1 - a);
    if (out <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
    d.a = out;
}

void Canvas::fill(const Shape& s, const Paint& p) {
    // The margin of 2 keeps the soft edge pixels just outside the box, and the limits clip to the
    // canvas.
    const int x0 = std::max(0, static_cast<int>(std::floor(s.x0)) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(s.y0)) - 2);
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(s.x1)) + 2);
    const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(s.y1)) + 2);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // Distance is taken at the pixel centre: -0.5 or less is full coverage, 0 is half, 0.5
            // or more is none.
            const float cov = std::clamp(0.5f - s.dist(fx, fy), 0.0f, 1.0f);
            if (cov > 0) blend(x, y, p(fx, fy), cov);
        }
    }
}

void Canvas::stroke(const Shape& s, float width, Color c) {
    const float half = width / 2;
    Shape band{[s, half](float x, float y) { return std::fabs(s.dist(x, y)) - half; }, s.x0 - half, s.y0 - half,
               s.x1 + half, s.y1 + half};
    fill(band, c);
}

Shape grown(const Shape& s, float r) {
    return {[s, r](float x, float y) { return s.dist(x, y) - r; }, s.x0 - r, s.y0 - r, s.x1 + r, s.y1 + r};
}

// The outline is a whole enlarged silhouette, not a ring, so a translucent paint lets it show
// through. A width of 1.5 reaches 1.125 pixels beyond the shape.
void Canvas::draw(const Shape& s, const Paint& p, Color outline, float outlineWidth) {
    // The outline lies outside the fill: a union's distance is only exact
    // outside, so a band centred on the edge would show seams inside.
    fill(grown(s, outlineWidth * 0.75f), outline);
    fill(s, p);
}

namespace {

std::string g_fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
std::map<int, TTF_Font*> g_fonts;

TTF_Font* font(int size) {
    auto it = g_fonts.find(size);
    if (it != g_fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(g_fontPath.c_str(), size);
    if (!f) SDL_Log("font %s: %s", g_fontPath.c_str(), TTF_GetError());
    // A failed open is cached as null too, so it is logged once per size and not retried until
    // closeFonts empties the map.
    g_fonts[size] = f;
    return f;
}

}  // namespace

// Sizes already in the cache keep the font they were opened from.
void setFontPath(const std::string& path) { g_fontPath = path; }

// Searches downwards, so the first fit is the largest. The fallback 6 is returned without being
// measured and may not fit; a font that cannot be opened also ends there. Each size tried stays
// open in the cache.
int fitFontSize(const std::string& s, int w, int h, int outlinePx) {
    for (int size = 96; size > 6; --size) {
        int tw = 0, th = 0;
        TTF_Font* f = font(size);
        if (!f || TTF_SizeUTF8(f, s.c_str(), &tw, &th) != 0) continue;
        if (tw + 2 * outlinePx <= w && th + 2 * outlinePx <= h) return size;
    }
    return 6;
}

void closeFonts() {
    for (auto& [size, f] : g_fonts)
        if (f) TTF_CloseFont(f);
    // Dropping the closed pointers lets a later call open fonts afresh.
    g_fonts.clear();
}

void Canvas::blendMask(const SDL_Surface* glyphs, int dx, int dy, const Paint& p) {
    // Blended TTF output is ARGB8888; its alpha is the glyph coverage.
    for (int y = 0; y < glyphs->h; ++y) {
        // The pitch counts bytes, so the row is found through a byte pointer before the cast to
        // whole pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            const float cov = ((row[x] >> 24) & 0xff) / 255.0f;
            // The paint is sampled in canvas coordinates, so a gradient is placed relative to the
            // canvas, not the glyphs.
            if (cov > 0) blend(dx + x, dy + y, p(dx + x + 0.5f, dy + y + 0.5f), cov);
        }
    }
}

void Canvas::text(const std::string& s, int ptSize, Vec centre, const Paint& p, Color outline, int outlinePx) {
    TTF_Font* f = font(ptSize);
    if (!f) return;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* body = TTF_RenderUTF8_Blended(f, s.c_str(), white);
    if (!body) return;
    const int bx = static_cast<int>(std::lround(centre.x - body->w / 2.0f));
    const int by = static_cast<int>(std::lround(centre.y - body->h / 2.0f));
    if (outlinePx > 0) {
        TTF_SetFontOutline(f, outlinePx);
        if (SDL_Surface* ring = TTF_RenderUTF8_Blended(f, s.c_str(), white)) {
            // The outlined rendering is larger by outlinePx on each side, so it starts that much
            // further up and left to line up with the body.
            blendMask(ring, bx - outlinePx, by - outlinePx, solid(outline));
            SDL_FreeSurface(ring);
        }
        // The font is shared through the cache; left set, the outline would alter later measuring
        // and drawing at this size.
        TTF_SetFontOutline(f, 0);
    }
    blendMask(body, bx, by, p);
    SDL_FreeSurface(body);
}

void Canvas::blit(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) blend(dx + x, dy + y, src.at(x, y), 1.0f);
}

void Canvas::blitScaled(const Canvas& src, int dx, int dy, int dw, int dh) {
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            // Average the source pixels this target pixel covers (premultiplied).
            const int sx0 = x * src.w_ / dw, sx1 = std::max(sx0 + 1, (x + 1) * src.w_ / dw);
            // Integer edges make neighbouring spans meet without gaps: shrinking 10 pixels to 4
            // gives 0-2, 2-5, 5-7 and 7-10. The minimum of one pixel keeps enlargements from
            // averaging nothing.
            const int sy0 = y * src.h_ / dh, sy1 = std::max(sy0 + 1, (y + 1) * src.h_ / dh);
            Color sum{0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const Color c = src.at(sx, sy);
                    sum.r += c.r * c.a, sum.g += c.g * c.a, sum.b += c.b * c.a, sum.a += c.a;
                }
            }
            const float n = static_cast<float>((sx1 - sx0) * (sy1 - sy0));
            if (sum.a <= 0) continue;
            // Colour is divided by the alpha sum but alpha by the pixel count, so one opaque red
            // among three clear pixels gives pure red at 0.25 rather than dark red.
            blend(dx + x, dy + y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n}, 1.0f);
        }
    }
}

SDL_Surface* Canvas::toSurface() const {
    // RGBA32 means the byte order R, G, B, A on either endianness, which the byte writes below
    // rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h_; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const Color c = at(x, y);
            auto q = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            row[4 * x + 0] = q(c.r);
            row[4 * x + 1] = q(c.g);
            row[4 * x + 2] = q(c.b);
            row[4 * x + 3] = q(c.a);
        }
    }
    return s;
}

bool Canvas::savePng(const std::string& path) const {
    SDL_Surface* s = toSurface();
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace art

namespace art {

Canvas makeSheet(int sheetW, int sheetH, float frameW, float frameH, int frames,
                 const std::function<void(Canvas&, int)>& drawFrame) {
    Canvas sheet(sheetW, sheetH);
    // The small addend keeps a quotient that rounds to just under a whole number from losing a
    // column.
    const int columns = static_cast<int>(sheetW / frameW + 1e-4f);
    const bool fractional = std::fabs(frameW - std::round(frameW)) > 1e-4f;
    // A frame width of 36.4 gives a cell of 34. Frame 2 starts at 36.4, so its cell is put at 37
    // and ends at 71, inside the frame's end at 72.8.
    const int cellW = fractional ? static_cast<int>(std::floor(frameW)) - 2 : static_cast<int>(frameW);
    const int cellH = static_cast<int>(std::lround(frameH));
    for (int k = 1; k <= frames; ++k) {
        Canvas cell(cellW, cellH);
        drawFrame(cell, k);
        const float left = ((k - 1) % columns) * frameW;
        const int x = fractional ? static_cast<int>(std::lround(left)) + 1 : static_cast<int>(left);
        sheet.blit(cell, x, ((k - 1) / columns) * cellH);
    }
    return sheet;
}

}  // namespace art
