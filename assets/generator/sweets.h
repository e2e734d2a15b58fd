// Sweets that appear in more than one picture, drawn into any box of a canvas.
#pragma once

#include "canvas.h"

namespace art {

struct Box {
    float x, y, w, h;
};

// A band winding out from the centre, the swirl of lollipops.
Shape spiral(Vec centre, float radius, float pitch, float thickness);
// Five-pointed star.
Shape star(Vec centre, float outer, float inner);

void drawChocolateBar(Canvas& c, Box b, Color base, float segment);
void drawLollipop(Canvas& c, Box b, Color disc, Color swirl, bool rings);
void drawIceCream(Canvas& c, Box b, Color scoop, Color topScoop);
void drawChocApple(Canvas& c, Box b);
// Below opacity 1 the body inside the rim lets what lies under it show through, its colours
// deepened so that over backdrop it looks as the opaque heart does.
void drawHeart(Canvas& c, Box b, Color base, float opacity = 1, Color backdrop = {});

}  // namespace art
