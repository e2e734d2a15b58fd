#pragma once
// A rectangle on the field in points, by its edges.

namespace bw {

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace bw
