#pragma once
// The designer's list of noise layers and base slope; a terrain starts from one.
#include <memory>
#include <vector>

#include "game/terrain/noise/NoiseSample.h"

namespace Hillforge2D {

struct NoiseList {
    std::vector<std::shared_ptr<NoiseSample>> samples;
    float slope = 0;
};

}  // namespace Hillforge2D
