/*
 * Produces and reshapes lines of points for block surfaces. sample_line walks evenly spaced
 * coordinates for both noise forms, which differ in the height callback they hand it. The custom
 * forms change just y of an existing line and reach the noise through p.x + handle, which turns a
 * local x into a noise coordinate.
 */
#include "game/terrain/generator/GroundLines.h"

#include <algorithm>

namespace Hillforge2D {

namespace {
float fraction_of(size_t i, size_t count) {
    // Five points give 0, 0.25, 0.5, 0.75 and 1; a single point gets 0 instead of a division by
    // zero.
    return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
}

float weight_at(const engine::AnimationCurve& weight_map, size_t i, size_t count) {
    return engine::Mathf::Clamp01(weight_map.Evaluate(fraction_of(i, count)));
}

template <class HeightAt>
Points sample_line(float sx, float w, int segs, HeightAt height_at) {
    segs = std::max(segs, 1);
    Points line;
    line.reserve(static_cast<size_t>(segs) + 1);
    float step = w / static_cast<float>(segs);
    for (int i = 0; i <= segs; ++i) {
        // With sx = 20, w = 20 and segs = 40 the step is 0.5, so i = 3 reads the height at 21.5
        // and stores x = 1.5.
        float coordinate = sx + step * static_cast<float>(i);
        line.emplace_back(coordinate - sx, height_at(coordinate, i, segs), 0.0f);
    }
    return line;
}
}  // namespace

Points get_verts(float sx, float w, int segs, const Noise& n) {
    return sample_line(sx, w, segs, [&](float coordinate, int, int) { return n.value_at(coordinate); });
}

Points get_blended_verts(float sx, float w, int segs, const Noise& n1, const Noise& n2, bool right_to_left) {
    return sample_line(sx, w, segs, [&](float coordinate, int i, int count) {
        float t = static_cast<float>(i) / static_cast<float>(count);
        // A block grown leftward touches its neighbour with its right end, so t is flipped to be 0
        // there.
        return n2.value_at(coordinate, right_to_left ? 1.0f - t : t, n1);
    });
}

void custom_verts_insert(Points& vertices, float h) {
    for (engine::Vector3& p : vertices) p.y += h;
}

void custom_verts_addition(Points& vertices, float handle, const Noise& n, const engine::AnimationCurve& weight_map) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        engine::Vector3& p = vertices[i];
        // Weight 0 leaves the bare noise, weight 1 puts the whole shape on top of it.
        p.y = n.value_at(p.x + handle) + weight_at(weight_map, i, vertices.size()) * p.y;
    }
}

void custom_verts_blend(Points& vertices, float handle, float h, const Noise& n,
                        const engine::AnimationCurve& weight_map) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        engine::Vector3& p = vertices[i];
        float ground = n.value_at(p.x + handle);
        // Moves from the noise at weight 0 to the raised shape at weight 1: ground 4, p.y 1, h 2
        // and weight 0.5 give 4 - 0.5 * (4 - 3) = 3.5.
        p.y = ground - weight_at(weight_map, i, vertices.size()) * (ground - (p.y + h));
    }
}

Points overriden_verts(engine::Vector3 p0, engine::Vector3 p1, int segment_count) {
    segment_count = std::max(segment_count, 2);
    Points line;
    line.reserve(static_cast<size_t>(segment_count) + 1);
    line.push_back(p0);
    for (int i = 1; i < segment_count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segment_count);
        // The ease is flat at both ends: t = 0.25 gives about 0.15 and t = 0.5 gives 0.5.
        float ease = (1.0f - TerrainMath::cos(TerrainMath::pi * t)) / 2.0f;
        line.emplace_back(p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * ease, 0.0f);
    }
    line.push_back(p1);
    return line;
}

}  // namespace Hillforge2D
