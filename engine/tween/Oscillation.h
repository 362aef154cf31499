#pragma once
// The swings of punches and shakes: offsets from the start value, visited one after another, the last
// one always zero so the value comes home.
#include "engine/tween/Channels.h"

#include <vector>

namespace engine {

class RandomGenerator;

struct Oscillation {
    std::vector<Channels> offsets;  // the value starts at offset zero and visits each in turn
    bool smooth = false;            // swing in a sine arc between offsets, rather than straight

    // Out to `punch`, then back and forth about the start, losing amplitude as it goes. `vibrato` swings
    // per second; `elasticity` 0..1 is how far a swing back passes the start (0: not at all).
    void BuildPunch(const Channels& punch, float duration, int vibrato, float elasticity);
    // Jumps in directions `randomness` degrees (0..180) away from straight back, within `strength` on each
    // axis (the x-y plane for vectors), shrinking to nothing when `fadeOut`.
    void BuildShake(const Channels& strength, int count, float duration, int vibrato, float randomness,
                    bool fadeOut, RandomGenerator& random);

    Channels At(float fraction) const;  // 0 and 1 give zero
};

}  // namespace engine
