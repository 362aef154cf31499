#include "game/terrain/noise/Seed.h"

#include <limits>

#include "engine/core/Random.h"

namespace Hillforge2D {

void Seed::initialize(int32_t master) {
    switch (type) {
        case Type::master:
            value = master;
            break;
        case Type::constant:
            break;
        case Type::random:
            // Range spans the bounds in 64 bits, so the whole int range (max excluded) is safe to ask for.
            value = engine::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            break;
    }
}

}  // namespace Hillforge2D
