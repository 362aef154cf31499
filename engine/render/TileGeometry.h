#pragma once
// Geometry for repeating textures. The software back end accepts texture coordinates only within 0..1, so
// a texture that repeats is drawn by cutting the geometry at every tile edge and shifting each piece's
// coordinates into 0..1.
#include "engine/render/RenderDevice.h"

#include <span>
#include <vector>

namespace engine {

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Clear() { vertices.clear(); indices.clear(); }
};

// Triangles with texture coordinates in tile units (u right, v up, any range) -> pieces that each lie in
// one tile, with uv in 0..1 and v flipped to the texture's top-down rows. Appends to `out`.
void SplitAtTileEdges(std::span<const Vertex> vertices, std::span<const int> indices, Geometry& out);

// A band `width` wide around a polyline. With tileLength > 0 the texture repeats every tileLength world
// units along the line (cut at tile edges); with 0 it is stretched once over the whole line. Corners are
// mitred (limited to twice the width); steps under a twentieth of the width are merged. v runs across the band. Appends to `out`.
void BuildLineBand(std::span<const Vector2> points, float width, float tileLength, Color32 color, Geometry& out);

}  // namespace engine
