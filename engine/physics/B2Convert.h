#pragma once
// The physics library's one door to Box2D: its header and the conversions between engine and Box2D
// values (degrees at the engine side, radians inside; one unit is one metre).
#include "engine/core/Math.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Color FromB2(const b2Color& c) { return {c.r, c.g, c.b, c.a}; }
inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace engine
