#pragma once
// What the player must never see of the drawn texts: a shown text that crosses the field's
// edge, or two shown texts over one another. Any road can ask it of any frame.
#include <string>
#include <vector>

#include "platform/sdl/text_layout.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace bw::test {

inline std::string describe(const Stage& stage, const PlacedText& p) {
    const DisplayObject& o = stage.at(p.id);
    return o.name + " \"" + o.source + "\" drawn " + std::to_string(p.drawn.left) + ".." +
           std::to_string(p.drawn.right) + " x " + std::to_string(p.drawn.top) + ".." + std::to_string(p.drawn.bottom);
}

// One line per fault of the stage as the renderer would lay it out now; empty when there is none.
inline std::vector<std::string> textLayoutFaults(const Stage& stage, TextLayout& layout) {
    std::vector<std::string> faults;
    const std::vector<PlacedText>& placed = layout.layOut(stage);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlacedText& a = placed[i];
        const DisplayObject& o = stage.at(a.id);
        const bool centreOnField = o.x >= 0 && o.x <= kFieldWidth && o.y >= 0 && o.y <= kFieldHeight;
        if (!a.shown || !centreOnField) continue;  // out of view on purpose, or under a screen
        if (a.drawn.left < 0 || a.drawn.top < 0 || a.drawn.right > kFieldWidth || a.drawn.bottom > kFieldHeight)
            faults.push_back("leaves the field: " + describe(stage, a));
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const PlacedText& b = placed[j];
            if (!b.shown) continue;
            if (a.drawn.left < b.drawn.right && b.drawn.left < a.drawn.right && a.drawn.top < b.drawn.bottom &&
                b.drawn.top < a.drawn.bottom)
                faults.push_back("overlap: " + describe(stage, a) + " and " + describe(stage, b));
        }
    }
    return faults;
}

}  // namespace bw::test
