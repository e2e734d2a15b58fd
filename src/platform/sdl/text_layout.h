#pragma once
// Where the texts of the stage are drawn. A text is drawn as the game placed it unless that
// would cross the field's edge or overlap another shown text: then it is drawn smaller, around
// its own centre. A text drawn over an earlier one with its centre keeps its size, the earlier
// shrinking to lie under it. The object itself keeps its place, size and string; only the
// drawing shrinks.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/sdl/box.h"

namespace bw {

class Assets;
class Stage;
struct DisplayObject;

struct PlacedText {
    std::uint32_t id = 0;
    double shrink = 1;   // drawing scale on top of the object's own
    Box drawn;           // the inked pixels as drawn
    bool shown = false;  // visible, not hidden by the images drawn later nor under a later text
};

class TextLayout {
public:
    explicit TextLayout(Assets& assets);

    // Every visible text of the stage with a string, in drawing order.
    const std::vector<PlacedText>& layOut(const Stage& stage);

private:
    // The inked part of a text's box, from the box's top left, unscaled.
    Box ink(const std::string& text, int fontSize);
    Box drawnBox(const DisplayObject& object, const Box& ink, double shrink) const;
    // What of an image or a sprite's frame hides what lies under it, in fractions of its size.
    const std::vector<Box>& opaquePartsOf(const Stage& stage, std::uint32_t id);
    bool coveredByLaterImages(const Stage& stage, const Box& box, std::size_t orderIndex);
    // Lowers shrink, where needed, to draw the text inside the bound.
    void fitInside(const DisplayObject& object, const Box& ink, const Box& bound, double& shrink) const;
    void tuckUnderLaterTexts(const Stage& stage);
    void separateOverlaps(const Stage& stage);

    struct CachedInk {
        Box box;
        std::uint64_t lastUsed = 0;
    };
    Assets& assets_;
    std::map<std::pair<std::string, int>, CachedInk> inks_;
    struct Measured {
        Box ink;
        std::size_t orderIndex;       // in the stage's drawing order
        std::size_t paragraph;        // index of its paragraph's first line in placed_
        bool underLaterText = false;  // drawn over by a later text with its centre
    };
    std::vector<PlacedText> placed_;
    std::vector<Measured> measured_;  // beside placed_
    // The images and sprites that can hide a text drawn before them, in drawing order.
    struct Cover {
        Box rectangle;
        std::uint32_t id;
        std::size_t orderIndex;
    };
    std::vector<Cover> covers_;
    // By file and the part of it drawn.
    std::map<std::tuple<std::string, int, int, int, int>, std::vector<Box>> opaqueParts_;
    std::vector<Box> inView_, cut_;  // what of a text the covers leave in view, kept to spare allocations
    std::uint64_t layouts_ = 0;
};

}  // namespace bw
