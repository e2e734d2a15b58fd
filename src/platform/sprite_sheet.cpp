/*
 * Finds which part of a sheet to draw. A sequence's elapsed time picks an entry of its frame list,
 * the 1-based frame there gives a fractional rectangle, and that is rounded to whole pixels.
 */
#include "platform/sprite_sheet.h"

#include <cmath>

namespace bw {

FrameRect frameRect(const SheetLayout& layout, int frame) {
    // The small allowance keeps 182 / 36.4 at 5 columns despite rounding.
    int columns = static_cast<int>(std::floor(layout.sheetWidth / layout.frameWidth + 1e-9));
    if (columns < 1) columns = 1;
    // Frame numbers below 1 show the first frame. With 5 columns, frame 7 has index 6: column 1,
    // row 1.
    const int index = frame < 1 ? 0 : frame - 1;
    return {(index % columns) * layout.frameWidth, (index / columns) * layout.frameHeight, layout.frameWidth,
            layout.frameHeight};
}

// Edges are rounded, not sizes, so neighbours meet without gap or overlap: at width 36.4, frame 1
// spans 0 to 36 and frame 2 spans 36 to 73.
PixelRect framePixels(const FrameRect& f) {
    const int left = static_cast<int>(std::lround(f.x));
    const int top = static_cast<int>(std::lround(f.y));
    const int right = static_cast<int>(std::lround(f.x + f.w));
    const int bottom = static_cast<int>(std::lround(f.y + f.h));
    return {left, top, right - left, bottom - top};
}

std::vector<int> frameRange(int first, int last) {
    std::vector<int> frames;
    for (int k = first; k <= last; ++k) frames.push_back(k);
    return frames;
}

int sequenceEntryAt(const AnimationSequence& seq, long long elapsedThirds) {
    const long long entries = static_cast<long long>(seq.frames.size());
    if (entries == 0) return 0;
    const long long pass = static_cast<long long>(seq.timeMs) * 3;
    const bool finite = seq.loopCount > 0;
    // Must come before the modulo below, which would divide by zero.
    if (pass <= 0) return finite ? static_cast<int>(entries - 1) : 0;
    if (elapsedThirds < 0) elapsedThirds = 0;
    if (finite && elapsedThirds >= pass * seq.loopCount) return static_cast<int>(entries - 1);
    // Entry i covers [i * pass / entries, (i + 1) * pass / entries): exact in integers.
    return static_cast<int>((elapsedThirds % pass) * entries / pass);
}

}  // namespace bw
