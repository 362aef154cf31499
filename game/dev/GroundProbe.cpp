#include "game/dev/GroundProbe.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/core/settings/VelmoraConstants.h"

namespace velmora {

GroundProbe::GroundProbe() : roadMask(engine::LayerMask::GetMask({VelmoraConstants::LAYER_ROAD})) {}

std::optional<float> GroundProbe::HeightAt(float x, float top, float bottom) const {
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({x, top}, {0, -1}, top - bottom, roadMask);
    if (!hit) return std::nullopt;
    return hit.point.y;
}

std::vector<GroundSample> GroundProbe::Scan(float x0, float x1, float step, float top, float bottom) const {
    std::vector<GroundSample> samples;
    int count = int((x1 - x0) / step) + 1;
    samples.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        float x = x0 + step * float(i);
        samples.push_back({x, HeightAt(x, top, bottom)});
    }
    return samples;
}

}  // namespace velmora
