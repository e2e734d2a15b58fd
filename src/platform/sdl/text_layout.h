#pragma once
// Where the texts of the stage are drawn. A text is drawn as the game placed it unless that
// would cross the field's edge or overlap another shown text: then it is drawn smaller, around
// its own centre. A text drawn over an earlier one with its centre keeps its size, the earlier
// shrinking to lie under it. The object itself keeps its place, size and string; only the
// drawing shrinks.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/box.h"
#include "platform/sdl/image_store.h"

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
    // Reads the images through a store of its own, which keeps only their opaque pixels.
    explicit TextLayout(Assets& assets);
    // Reads the images through the renderer's store, which keeps all it draws of them.
    TextLayout(Assets& assets, ImageStore& images);

    // Every visible text of the stage with a string, in drawing order.
    const std::vector<PlacedText>& layOut(const Stage& stage);

private:
    // The inked part of a text's box, from the box's top left, unscaled.
    Box ink(const std::string& text, int fontSize);
    Box drawnBox(const DisplayObject& object, const Box& ink, double shrink) const;
    // What of an image or a sprite's frame drawn over `rectangle` hides what lies under `box`, in
    // fractions of its size.
    const std::vector<Box>& opaquePartsUnder(const Stage& stage, std::uint32_t id, const Box& rectangle,
                                             const Box& box);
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
    std::unique_ptr<ImageStore> ownImages_;  // where no renderer's store is given
    ImageStore& images_;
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
    // What of a text the covers leave in view, and what hides it of one cover, kept to spare
    // allocations.
    std::vector<Box> inView_, cut_, opaqueParts_;
    std::uint64_t layouts_ = 0;
};

}  // namespace bw
