#include "platform/sdl/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/sdl/opaque_parts.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace bw {
namespace {

constexpr double kFieldMargin = 3;  // between a shrunk text and the field's edge
constexpr double kLineGap = 1;      // between two texts drawn apart
constexpr Box kInField{kFieldMargin, kFieldMargin, kFieldWidth - kFieldMargin, kFieldHeight - kFieldMargin};

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Adds to `out` what of a box lies outside a hole: up to four boxes, above, below, left and
// right of it.
void cutAway(const Box& box, const Box& hole, std::vector<Box>& out) {
    if (!overlap(box, hole)) {
        out.push_back(box);
        return;
    }
    if (box.top < hole.top) out.push_back({box.left, box.top, box.right, hole.top});
    if (hole.bottom < box.bottom) out.push_back({box.left, hole.bottom, box.right, box.bottom});
    const double top = std::max(box.top, hole.top), bottom = std::min(box.bottom, hole.bottom);
    if (box.left < hole.left) out.push_back({box.left, top, hole.left, bottom});
    if (hole.right < box.right) out.push_back({hole.right, top, box.right, bottom});
}
bool sameLook(const DisplayObject& a, const DisplayObject& b) {
    return a.kind == ObjectKind::text && a.fontSize == b.fontSize && a.fill.r == b.fill.r && a.fill.g == b.fill.g &&
           a.fill.b == b.fill.b;
}
bool sameCentre(const DisplayObject& a, const DisplayObject& b) { return a.x == b.x && a.y == b.y; }
bool onField(const DisplayObject& o) { return o.x >= 0 && o.x <= kFieldWidth && o.y >= 0 && o.y <= kFieldHeight; }

// An unturned image or sprite hides what lies wholly under its opaque pixels.
bool canCover(const DisplayObject& o) {
    return o.visible && o.rotation == 0 && (o.kind == ObjectKind::image || (o.kind == ObjectKind::sprite && o.sheet));
}
Box rectangleOf(const DisplayObject& o) {
    const double w = o.width * std::abs(o.xScale) / 2, h = o.height * std::abs(o.yScale) / 2;
    return {o.x - w, o.y - h, o.x + w, o.y + h};
}

// The largest shrink k <= 1 that keeps centre + k * offset on the near side of the bound.
double shrinkToBound(double centre, double offset, double low, double high) {
    double k = 1;
    if (offset < 0) k = (centre - low) / -offset;
    if (offset > 0) k = (high - centre) / offset;
    return std::clamp(k, 0.0, 1.0);
}

// The largest common shrink that sets two texts apart along one axis, given their centres
// and their drawn extents around them.
double shrinkApart(double centreA, double lowA, double highA, double centreB, double lowB, double highB) {
    if (centreA > centreB) return shrinkApart(centreB, lowB, highB, centreA, lowA, highA);
    const double reach = highA - lowB;  // how far A's far edge and B's near edge reach together
    if (reach <= 0) return 1;
    return std::clamp((centreB - centreA - kLineGap) / reach, 0.0, 1.0);
}

// A point of a cover laid from `low` over `size`, at a fraction of it: one rule for the edges of
// its opaque parts and for finding the pixels of them under a text, so that both agree exactly.
double onCover(double low, double size, double fraction) { return low + fraction * size; }

// Of `pixels` pixels laid side by side from `low` to `high`, the range [first, end) of those
// whose edges leave room to overlap the span from `from` to `to`. The edges grow with the pixel,
// so each end is found by halving.
std::pair<int, int> pixelsReaching(double low, double high, int pixels, double from, double to) {
    const double size = high - low;
    auto edge = [&](int k) { return onCover(low, size, pixelEdge(k, pixels)); };
    // The first pixel for which `holds` is true, it being false for every one before.
    auto firstWhere = [&](auto holds) {
        int lowest = 0;
        int highest = pixels;
        while (lowest < highest) {
            const int middle = lowest + (highest - lowest) / 2;
            if (holds(middle)) {
                highest = middle;
            } else {
                lowest = middle + 1;
            }
        }
        return lowest;
    };
    const int first = firstWhere([&](int k) { return edge(k + 1) > from; });
    const int end = firstWhere([&](int k) { return edge(k) >= to; });
    return {first, std::max(first, end)};
}

std::size_t root(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

}  // namespace

TextLayout::TextLayout(Assets& assets)
    : assets_(assets), ownImages_(std::make_unique<ImageStore>(assets, nullptr)), images_(*ownImages_) {}

TextLayout::TextLayout(Assets& assets, ImageStore& images) : assets_(assets), images_(images) {}

const std::vector<PlacedText>& TextLayout::layOut(const Stage& stage) {
    ++layouts_;
    placed_.clear();
    measured_.clear();
    covers_.clear();
    const std::vector<std::uint32_t>& order = stage.order();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const DisplayObject& o = stage.at(order[k]);
        if (canCover(o)) covers_.push_back({rectangleOf(o), order[k], k});
        if (o.kind != ObjectKind::text || !o.visible || o.source.empty()) continue;
        Measured m{ink(o.source, o.fontSize), k, placed_.size()};
        // Lines drawn one right after another in one size and colour are one paragraph; one
        // drawn over the last is not its next line.
        if (!measured_.empty() && measured_.back().orderIndex + 1 == k) {
            const DisplayObject& last = stage.at(order[k - 1]);
            if (sameLook(last, o) && !sameCentre(last, o)) m.paragraph = measured_.back().paragraph;
        }
        PlacedText p;
        p.id = order[k];
        if (onField(o)) fitInside(o, m.ink, kInField, p.shrink);  // one off the field is so on purpose
        placed_.push_back(p);
        measured_.push_back(m);
    }
    // A paragraph keeps one size: the smallest any of its lines needs.
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        double& paragraphShrink = placed_[measured_[i].paragraph].shrink;
        paragraphShrink = std::min(paragraphShrink, placed_[i].shrink);
    }
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        PlacedText& p = placed_[i];
        p.shrink = placed_[measured_[i].paragraph].shrink;
        p.drawn = drawnBox(stage.at(p.id), measured_[i].ink, p.shrink);
    }
    tuckUnderLaterTexts(stage);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        PlacedText& p = placed_[i];
        p.shown = !measured_[i].underLaterText && !coveredByLaterImages(stage, p.drawn, measured_[i].orderIndex);
    }
    separateOverlaps(stage);
    std::erase_if(inks_, [&](const auto& entry) { return entry.second.lastUsed != layouts_; });
    return placed_;
}

const std::vector<Box>& TextLayout::opaquePartsUnder(const Stage& stage, std::uint32_t id, const Box& rectangle,
                                                     const Box& box) {
    const DisplayObject& o = stage.at(id);
    const bool sprite = o.kind == ObjectKind::sprite;
    const OpaquePixels& opaque = images_.image(sprite ? o.sheet->file : o.source, o.name).opaque;
    const PixelRect part = sprite ? framePixels(frameRect(o.sheet->layout, stage.handleOf(id).frame()))
                                  : PixelRect{0, 0, opaque.width(), opaque.height()};
    const auto [left, right] = pixelsReaching(rectangle.left, rectangle.right, part.w, box.left, box.right);
    const auto [top, bottom] = pixelsReaching(rectangle.top, rectangle.bottom, part.h, box.top, box.bottom);
    opaque.parts(part, {part.x + left, part.y + top, right - left, bottom - top}, opaqueParts_);
    return opaqueParts_;
}

// The images drawn after a text hide it when their opaque pixels together cover it, as two
// tiles side by side hide a text laid across their seam.
bool TextLayout::coveredByLaterImages(const Stage& stage, const Box& box, std::size_t orderIndex) {
    auto later = std::upper_bound(covers_.begin(), covers_.end(), orderIndex,
                                  [](std::size_t k, const Cover& c) { return k < c.orderIndex; });
    inView_.assign(1, box);
    for (; later != covers_.end() && !inView_.empty(); ++later) {
        const Box& r = later->rectangle;
        if (!overlap(box, r)) continue;
        const double w = r.right - r.left, h = r.bottom - r.top;
        for (const Box& part : opaquePartsUnder(stage, later->id, r, box)) {
            const Box hole{onCover(r.left, w, part.left), onCover(r.top, h, part.top), onCover(r.left, w, part.right),
                           onCover(r.top, h, part.bottom)};
            if (!overlap(box, hole)) continue;
            cut_.clear();
            for (const Box& piece : inView_) cutAway(piece, hole, cut_);
            std::swap(inView_, cut_);
        }
    }
    return inView_.empty();
}

// From the text as the font draws it, so that the box is what the player sees.
Box TextLayout::ink(const std::string& text, int fontSize) {
    CachedInk& cached = inks_[{text, fontSize}];
    if (cached.lastUsed == 0) {
        cached.box = {0, 0, 1, 1};
        // Blended text is 32-bit ARGB, alpha in the top byte.
        SDL_Surface* pixels =
            TTF_RenderUTF8_Blended(assets_.font(fontSize), text.c_str(), SDL_Color{255, 255, 255, 255});
        if (pixels && pixels->w > 0 && pixels->h > 0) {
            int left = pixels->w, top = pixels->h, right = 0, bottom = 0;
            for (int y = 0; y < pixels->h; ++y) {
                const auto* row =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
                for (int x = 0; x < pixels->w; ++x) {
                    if ((row[x] >> 24) == 0) continue;
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
            }
            const double w = pixels->w, h = pixels->h;
            if (right > left) cached.box = {left / w, top / h, right / w, bottom / h};
        }
        SDL_FreeSurface(pixels);
    }
    cached.lastUsed = layouts_;
    return cached.box;
}

Box TextLayout::drawnBox(const DisplayObject& o, const Box& ink, double shrink) const {
    const double w = o.width * std::abs(o.xScale) * shrink, h = o.height * std::abs(o.yScale) * shrink;
    return {o.x + (ink.left - 0.5) * w, o.y + (ink.top - 0.5) * h, o.x + (ink.right - 0.5) * w,
            o.y + (ink.bottom - 0.5) * h};
}

void TextLayout::fitInside(const DisplayObject& o, const Box& ink, const Box& bound, double& shrink) const {
    const Box full = drawnBox(o, ink, 1);
    for (double edge : {full.left, full.right})
        shrink = std::min(shrink, shrinkToBound(o.x, edge - o.x, bound.left, bound.right));
    for (double edge : {full.top, full.bottom})
        shrink = std::min(shrink, shrinkToBound(o.y, edge - o.y, bound.top, bound.bottom));
}

// Shrinking cannot set apart two texts with one centre, such as a new score over the last
// one: the later keeps its size and is drawn over the earlier, whose paragraph is shrunk where
// it would reach out from under it. From the last text back, so that each lies under its
// later one as finally drawn.
void TextLayout::tuckUnderLaterTexts(const Stage& stage) {
    for (std::size_t i = placed_.size(); i-- > 0;) {
        const DisplayObject& o = stage.at(placed_[i].id);
        for (std::size_t j = i + 1; j < placed_.size(); ++j) {
            if (!sameCentre(o, stage.at(placed_[j].id))) continue;
            const std::size_t paragraph = measured_[i].paragraph;
            double shrink = placed_[i].shrink;
            fitInside(o, measured_[i].ink, placed_[j].drawn, shrink);
            for (std::size_t m = paragraph; m < placed_.size() && measured_[m].paragraph == paragraph; ++m) {
                placed_[m].shrink = std::min(placed_[m].shrink, shrink);
                placed_[m].drawn = drawnBox(stage.at(placed_[m].id), measured_[m].ink, placed_[m].shrink);
            }
            measured_[i].underLaterText = true;
            break;
        }
    }
}

// Shown texts that overlap are shrunk together: each group of them, and the paragraphs they
// belong to, by the one factor that sets all its pairs apart.
void TextLayout::separateOverlaps(const Stage& stage) {
    const std::size_t n = placed_.size();
    std::vector<std::size_t> parent(n);
    for (std::size_t i = 0; i < n; ++i) parent[i] = measured_[i].paragraph;
    std::vector<double> groupShrink(n, 1);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const PlacedText& a = placed_[i];
            const PlacedText& b = placed_[j];
            if (!a.shown || !b.shown || !overlap(a.drawn, b.drawn)) continue;
            const DisplayObject& oa = stage.at(a.id);
            const DisplayObject& ob = stage.at(b.id);
            const double across = shrinkApart(oa.x, a.drawn.left - oa.x, a.drawn.right - oa.x, ob.x,
                                              b.drawn.left - ob.x, b.drawn.right - ob.x);
            const double down = shrinkApart(oa.y, a.drawn.top - oa.y, a.drawn.bottom - oa.y, ob.y, b.drawn.top - ob.y,
                                            b.drawn.bottom - ob.y);
            const std::size_t ra = root(parent, i), rb = root(parent, j);
            const double k = std::min({std::max(across, down), groupShrink[ra], groupShrink[rb]});
            parent[rb] = ra;
            groupShrink[ra] = k;
            any = true;
        }
    }
    if (!any) return;
    // Shrinking both of a pair by its factor or less sets it apart and brings no box nearer
    // another, so one pass leaves no overlap.
    for (std::size_t i = 0; i < n; ++i) {
        PlacedText& p = placed_[i];
        p.shrink *= groupShrink[root(parent, i)];
        p.drawn = drawnBox(stage.at(p.id), measured_[i].ink, p.shrink);
    }
}

}  // namespace bw
