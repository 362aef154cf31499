#include "game/dev/GroundProbe.h"

#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsQueries.h"
#include "game/core/settings/VelmoraConstants.h"

#include <cmath>

namespace velmora {

GroundProbe::GroundProbe(float step, uint64_t keepFrames)
    : step(step), roadMask(engine::LayerMask::GetMask({VelmoraConstants::LAYER_ROAD})), keepFrames(keepFrames) {}

std::optional<float> GroundProbe::HeightAt(float x, float top, float bottom) const {
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({x, top}, {0, -1}, top - bottom, roadMask);
    if (!hit) return std::nullopt;
    return hit.point.y;
}

std::vector<GroundSample> GroundProbe::Scan(float x0, float x1, float top, float bottom) {
    uint64_t frame = engine::Time::frameCount();
    DropOld(frame);
    std::vector<GroundSample> samples;
    if (x1 >= x0) samples.reserve(size_t((x1 - x0) / step) + 2);
    for (auto cell = int64_t(std::ceil(x0 / step)); float(cell) * step <= x1; ++cell)
        samples.push_back({float(cell) * step, Sample(cell, top, bottom, frame)});
    return samples;
}

void GroundProbe::Forget(float x0, float x1) {
    for (auto cell = int64_t(std::floor(x0 / step)); float(cell) * step <= x1; ++cell)
        if (cell >= firstCell && cell - firstCell < int64_t(kept.size())) kept[size_t(cell - firstCell)].known = false;
}

// A kept reading answers for a span inside the one it was read over when its surface lies in that span
// (or it found none): the highest surface of the wider span is then the highest of the narrower one too.
std::optional<float> GroundProbe::Sample(int64_t cell, float top, float bottom, uint64_t frame) {
    Reading& r = Slot(cell);
    if (r.known) {
        bool fresh = frame - r.frame <= keepFrames;
        bool covers = r.top >= top && r.bottom <= bottom && (!r.height || (*r.height <= top && *r.height >= bottom));
        if (fresh && covers) return r.height;
    }
    // Read over a span rounded out to whole metres, so that later, slightly shifted spans can use it.
    float wideTop = std::ceil(top) + 1, wideBottom = std::floor(bottom) - 1;
    std::optional<float> height = HeightAt(float(cell) * step, wideTop, wideBottom);
    r = {true, frame, wideTop, wideBottom, height};
    if (height && (*height > top || *height < bottom)) return HeightAt(float(cell) * step, top, bottom);
    return height;
}

GroundProbe::Reading& GroundProbe::Slot(int64_t cell) {
    if (kept.empty()) firstCell = cell;
    for (; cell < firstCell; --firstCell) kept.emplace_front();
    while (cell - firstCell >= int64_t(kept.size())) kept.emplace_back();
    return kept[size_t(cell - firstCell)];
}

// Readings too old to answer are dropped from the window's ends once it grows long.
void GroundProbe::DropOld(uint64_t frame) {
    constexpr size_t kLongWindow = 4096;
    auto old = [&](const Reading& r) { return !r.known || frame - r.frame > keepFrames; };
    while (kept.size() > kLongWindow && old(kept.front())) {
        kept.pop_front();
        ++firstCell;
    }
    while (kept.size() > kLongWindow && old(kept.back())) kept.pop_back();
}

}  // namespace velmora
