#pragma once
// Candidate positions of an item rule over one block: the multiples of `distance` in terrain
// coordinates, so candidates continue seamlessly from block to block. A right block covers [a, b), a left
// block (b, a] walked from its right end. The walk repeats the float additions the positions rest on.
#include <cmath>

namespace Hillforge2D {

template <class Visit>
void for_each_candidate(float a, float b, float d, bool right_side, Visit&& visit) {
    if (!(d > 0)) return;
    if (right_side) {
        float c = a - std::fmod(a, d);
        if (c < a) c += d;
        for (; c < b; c += d) visit(c);
    } else {
        float c = b + std::fabs(std::fmod(b, d));
        if (c > b) c -= d;
        for (; c > a; c -= d) visit(c);
    }
}

}  // namespace Hillforge2D
