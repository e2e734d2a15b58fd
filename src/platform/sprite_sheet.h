#pragma once
// Image sheets cut into frames, and the named runs of frames that sprites play.
#include <string>
#include <vector>

namespace bw {

// How a sheet is cut: frames are numbered from 1, left to right, then row by row.
struct SheetLayout {
    double frameWidth = 0;
    double frameHeight = 0;
    int frames = 0;
    double sheetWidth = 0;
    double sheetHeight = 0;
};

struct FrameRect {
    double x = 0, y = 0, w = 0, h = 0;
};

// Frame k (1-based) of a layout. Columns are the whole frame widths that fit into the sheet width.
FrameRect frameRect(const SheetLayout& layout, int frame);

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The sheet's pixels a frame is drawn from: its edges may be fractional, and the nearest pixels
// are taken.
PixelRect framePixels(const FrameRect& frame);

// A sheet is one image file cut by one layout.
struct Sheet {
    std::string file;
    SheetLayout layout;
};

// loopCount 0 repeats for ever; N plays N passes and stops on the last frame.
struct AnimationSequence {
    std::string name;
    std::vector<int> frames;
    int timeMs = 0;
    int loopCount = 0;
};

using SequenceList = std::vector<AnimationSequence>;

// Helper for the common "frames a to b" lists.
std::vector<int> frameRange(int first, int last);

// Which entry of the frame list shows after elapsedThirds (1/3 ms units) of playing.
// The sequence's time is shared evenly among its entries; a finished sequence holds its last entry.
int sequenceEntryAt(const AnimationSequence& seq, long long elapsedThirds);

}  // namespace bw
