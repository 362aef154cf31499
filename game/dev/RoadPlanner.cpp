#include "game/dev/RoadPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// Linear interpolation of `values` at x over evenly spaced xs.
float At(const std::vector<float>& xs, const std::vector<float>& values, float x) {
    if (xs.size() < 2) return values.empty() ? 0 : values.front();
    float step = xs[1] - xs[0];
    float t = std::clamp((x - xs.front()) / step, 0.0f, float(xs.size() - 1));
    size_t i = std::min(size_t(t), xs.size() - 2);
    float f = t - float(i);
    return values[i] + (values[i + 1] - values[i]) * f;
}

const GroundSample& Nearest(const std::vector<GroundSample>& samples, float x) {
    float step = samples.size() > 1 ? samples[1].x - samples[0].x : 1;
    long i = std::lround((x - samples.front().x) / step);
    return samples[size_t(std::clamp(i, 0L, long(samples.size() - 1)))];
}

// The lowest the road may lie at a sample: on its ground and above what it must clear, unless that is above
// the ceiling there: the ground always holds, a ceiling beats what is only to be cleared.
std::optional<float> Floor(const GroundSample& sample, float ceiling) {
    if (!sample.clearAbove) return sample.height;
    float clear = std::min(*sample.clearAbove, ceiling);
    return sample.height ? std::max(*sample.height, clear) : clear;
}

}  // namespace

RoadPlan RoadPlanner::Plan(const std::vector<GroundSample>& samples, float startHeight) const {
    RoadPlan plan;
    const size_t n = samples.size();
    if (n == 0) return plan;
    plan.xs.resize(n);
    plan.heights.resize(n);
    for (size_t i = 0; i < n; ++i) plan.xs[i] = samples[i].x;
    std::vector<float> ceilings = Ceilings(samples, plan.xs);
    std::vector<std::optional<float>> floors(n);
    for (size_t i = 0; i < n; ++i) floors[i] = Floor(samples[i], ceilings[i]);
    plan.heights[0] = startHeight;
    for (size_t i = 1; i < n; ++i) {  // never falling faster than maxDownSlope, never below the ground
        float lowest = plan.heights[i - 1] - settings.maxDownSlope * (plan.xs[i] - plan.xs[i - 1]);
        plan.heights[i] = floors[i] ? std::max(*floors[i], lowest) : lowest;
    }
    for (size_t i = n - 1; i-- > 1;)  // rising early enough to meet higher ground at maxUpSlope
        plan.heights[i] =
            std::max(plan.heights[i], plan.heights[i + 1] - settings.maxUpSlope * (plan.xs[i + 1] - plan.xs[i]));
    for (size_t i = 0; i < n; ++i)  // under a ceiling, never into the ground
        if (plan.heights[i] > ceilings[i]) plan.heights[i] = std::max(ceilings[i], samples[i].height.value_or(ceilings[i]));
    Smooth(plan, floors, ceilings);
    plan.needed.resize(n);
    for (size_t i = 0; i < n; ++i)
        plan.needed[i] = !samples[i].height || samples[i].clearAbove || plan.heights[i] - *samples[i].height > settings.tolerance;
    return plan;
}

// The highest the road may be at each sample so that it gets under every ceiling ahead, coming down and
// going up again no faster than the slopes allow.
std::vector<float> RoadPlanner::Ceilings(const std::vector<GroundSample>& samples, const std::vector<float>& xs) const {
    const size_t n = samples.size();
    std::vector<float> upper(n, std::numeric_limits<float>::infinity());
    for (size_t i = 0; i < n; ++i)
        if (samples[i].stayBelow) upper[i] = *samples[i].stayBelow;
    for (size_t i = n - 1; i-- > 0;) upper[i] = std::min(upper[i], upper[i + 1] + settings.maxDownSlope * (xs[i + 1] - xs[i]));
    for (size_t i = 1; i < n; ++i) upper[i] = std::min(upper[i], upper[i - 1] + settings.maxUpSlope * (xs[i] - xs[i - 1]));
    return upper;
}

// Rounds off the kinks where slopes meet (the bottom of a bridge, the foot of a ramp); never into the ground.
// The ends stay as they are, so the two buffers always share them.
void RoadPlanner::Smooth(RoadPlan& plan, const std::vector<std::optional<float>>& floors, const std::vector<float>& ceilings) const {
    std::vector<float> next = plan.heights;
    for (int pass = 0; pass < settings.smoothingPasses; ++pass) {
        for (size_t i = 1; i + 1 < plan.heights.size(); ++i) {
            float v = (plan.heights[i - 1] + 2 * plan.heights[i] + plan.heights[i + 1]) / 4;
            v = std::min(v, ceilings[i]);
            next[i] = floors[i] ? std::max(v, *floors[i]) : v;
        }
        plan.heights.swap(next);
    }
}

PlannedStroke RoadPlanner::NextStroke(const RoadPlan& plan, const std::vector<GroundSample>& samples, float maxX) const {
    const size_t n = plan.needed.size();
    size_t first = 0;
    while (first < n && !plan.needed[first]) ++first;
    if (first == n) return {};
    size_t last = first;
    for (size_t j = first; j < n; ++j) {
        if (plan.needed[j]) last = j;
        else if (plan.xs[j] - plan.xs[last] > settings.mergeGap) break;
    }
    float from = std::max(plan.xs[first] - settings.leadIn, plan.xs.front());
    float end = std::min(plan.xs[last] + settings.runOut, plan.xs.back());
    float to = std::min(end, maxX);
    if (to - from < settings.strokeSpacing) return {{}, false};
    std::vector<engine::Vector2> stroke;
    // The end joins the stroke at least half a spacing past its last regular point.
    for (float x = from; x < to - 0.5f * settings.strokeSpacing; x += settings.strokeSpacing) stroke.push_back({x, At(plan.xs, plan.heights, x)});
    stroke.push_back({to, At(plan.xs, plan.heights, to)});
    // Its ends tuck just under the ground they meet, so the wheels roll on and off without a step.
    for (engine::Vector2* tip : {&stroke.front(), &stroke.back()})
        if (const GroundSample& ground = Nearest(samples, tip->x); ground.height && tip->y - *ground.height < settings.tolerance)
            tip->y = std::min(tip->y, *ground.height) - settings.sink;
    return {std::move(stroke), to >= end};
}

}  // namespace velmora
