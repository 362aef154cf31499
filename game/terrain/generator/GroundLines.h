#pragma once
// Ground lines of terrain blocks, in block-local space: from noise, blended between two noises, from a
// custom shape riding on the noise, and the cosine ramp between two points.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/terrain/noise/Noise.h"

namespace Hillforge2D {

using Points = std::vector<engine::Vector3>;

// segs + 1 points; the noise is read at sx + (w / segs) * i and x is that coordinate minus sx.
Points get_verts(float sx, float w, int segs, const Noise& n);
// As get_verts, eased from n2 (t = 0, the end touching the previous block) to n1 (t = 1).
Points get_blended_verts(float sx, float w, int segs, const Noise& n1, const Noise& n2, bool right_to_left);

// The custom forms rewrite a shape's line in place.
void custom_verts_insert(Points& vertices, float h);
void custom_verts_addition(Points& vertices, float handle, const Noise& n, const engine::AnimationCurve& weight_map);
void custom_verts_blend(Points& vertices, float handle, float h, const Noise& n,
                        const engine::AnimationCurve& weight_map);

// segment_count + 1 points (at least 3) from p0 to p1 with a cosine ease in y.
Points overriden_verts(engine::Vector3 p0, engine::Vector3 p1, int segment_count);

}  // namespace Hillforge2D
