#pragma once
// The geometry of a terrain mesh layer as plain arrays: the band around a ground line, its texture
// coordinates, its triangles and the outline of its collider.
//
// Layout of every band: for a line of N points there are 2N vertices; 0..N-1 run along the upper edge
// from left to right and N..2N-1 along the lower edge from right to left, so vertex 2N-1-i lies under i.
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Hillforge2D {

enum class ColliderType : int32_t {
    none = 0,
    edge_top = 1,
    edge_center = 2,
    edge_bottom = 3,
    edge_perimeter = 4,
    polygon = 5
};

namespace MeshShapes {

using Points = std::vector<engine::Vector3>;

// The block the strip grew from, as the road builder sees it.
struct Neighbour {
    engine::Vector3 position;           // world position of its block
    std::span<const engine::Vector3> line;  // its ground line
    bool has_mesh = false;              // it has a mesh of the same layer
};

// Ground fill: the line, then the line moved down by thickness.
Points bottom_block(std::span<const engine::Vector3> line, float thickness);
// A band floating gap above the line, thickness high.
Points top_block(std::span<const engine::Vector3> line, float gap, float thickness);

// v moved by d against the unit normal (-dy, dx) of the chord from left to right; z kept.
engine::Vector3 rope_vertex(engine::Vector3 v, engine::Vector3 left, engine::Vector3 right, float d);
bool should_be_connected(engine::Vector3 p0, engine::Vector3 p1);  // squared distance below 0.001

// A road of constant thickness across the line. `connected` says whether it meets its neighbour's line;
// only then are the lower end vertices at the seam put on the normal across it.
struct Rope {
    Points vertices;
    bool connected = false;
};
Rope rope(std::span<const engine::Vector3> line, engine::Vector3 o, const std::optional<Neighbour>& fix, bool right,
          float thickness);

// Path mapping: u runs along the upper edge by distance / tile_size from s; upper vertices get v = 1,
// their lower partners v = 0. Left to right starts at vertex 0, right to left at vertex N-1.
std::vector<engine::Vector2> path_tcs(std::span<const engine::Vector3> vertices, float s, float tile_size,
                                      bool left_to_right);
// World-space projection with a whole-number shift that keeps u small.
std::vector<engine::Vector2> projected_tcs(std::span<const engine::Vector3> vertices, engine::Vector3 o,
                                           float tile_size);
// Two clockwise triangles per pair of neighbouring columns, rightmost quad first.
std::vector<int> triangles(std::span<const engine::Vector3> vertices);

// The collider's points (x and y only) for a type; empty for none.
std::vector<engine::Vector2> collider_points(std::span<const engine::Vector3> vertices, ColliderType type);

}  // namespace MeshShapes
}  // namespace Hillforge2D
