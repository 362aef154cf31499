/*
 * Computes bands, texture coordinates, triangles and collider outlines as pure functions with no
 * shared state. One of the three band builders (bottom_block, top_block, rope) produces the
 * vertices, and the other functions work from that array alone. They find the partner of upper
 * vertex i at 2N-1-i, so a new band builder must keep that order or texturing, triangles and
 * colliders all go wrong.
 */
#include "game/terrain/mesh/MeshShapes.h"

#include <cmath>

namespace Hillforge2D::MeshShapes {

using engine::Vector2;
using engine::Vector3;

namespace {
Vector3 moved_down(Vector3 p, float d) { return {p.x, p.y - d, p.z}; }
}  // namespace

Points bottom_block(std::span<const Vector3> line, float thickness) {
    size_t n = line.size();
    Points vs(line.begin(), line.end());
    vs.reserve(2 * n);
    for (size_t k = 0; k < n; ++k) {
        // Walks the line backwards: for three points, vertices 3, 4 and 5 come from points 2, 1
        // and 0.
        const Vector3& p = line[n - 1 - k];
        vs.emplace_back(p.x, p.y - thickness, 0.0f);
    }
    return vs;
}

Points top_block(std::span<const Vector3> line, float gap, float thickness) {
    size_t n = line.size();
    Points vs;
    vs.reserve(2 * n);
    // For a point at y = 2 with gap 10 and thickness 1, the upper vertex lies at 13 and the lower
    // one at 12.
    for (const Vector3& p : line) vs.emplace_back(p.x, p.y + gap + thickness, 0.0f);
    for (size_t k = 0; k < n; ++k) {
        const Vector3& p = line[n - 1 - k];
        vs.emplace_back(p.x, p.y + gap, 0.0f);
    }
    return vs;
}

Vector3 rope_vertex(Vector3 v, Vector3 left, Vector3 right, float d) {
    // For a chord running left to right the normal points up, so a positive d moves the vertex
    // down. A chord of (3, 4) has the normal (-0.8, 0.6), and d = 1 shifts v by (0.8, -0.6).
    Vector2 normal = Vector2{-(right.y - left.y), right.x - left.x}.Normalized();
    return {v.x - d * normal.x, v.y - d * normal.y, v.z};
}

bool should_be_connected(Vector3 p0, Vector3 p1) {
    Vector3 d = p1 - p0;
    // The limit is on the squared distance: a gap of 0.03 gives 0.0009 and connects, one of 0.04
    // gives 0.0016 and does not.
    return d.x * d.x + d.y * d.y + d.z * d.z < 0.001f;
}

Rope rope(std::span<const Vector3> line, Vector3 o, const std::optional<Neighbour>& fix, bool right, float thickness) {
    Rope result;
    size_t n = line.size();
    if (n < 2) return result;
    // Adding rel to a point of the neighbour's line brings it into this block's local space.
    Vector3 rel = fix ? fix->position - o : Vector3{};
    size_t m = fix ? fix->line.size() : 0;
    // Two neighbour points are required because the seam's normal below also uses the point next
    // to the touching one.
    if (fix && fix->has_mesh && m >= 2) {
        result.connected = right ? should_be_connected(line.front(), rel + fix->line[m - 1])
                                 : should_be_connected(line.back(), rel + fix->line[0]);
    }
    Points& vs = result.vertices;
    vs.assign(line.begin(), line.end());
    vs.resize(2 * n);
    // Inner lower vertices lie across the chord between the points on either side, which keeps the
    // road's width on slopes.
    for (size_t i = 1; i + 1 < n; ++i) vs[2 * n - 1 - i] = rope_vertex(line[i], line[i - 1], line[i + 1], thickness);
    // At a connected seam the chord spans both blocks, from the neighbour's last point but one to
    // this line's second. A loose end has no such chord and goes straight down.
    vs[2 * n - 1] = right && result.connected ? rope_vertex(line[0], rel + fix->line[m - 2], line[1], thickness)
                                              : moved_down(line[0], thickness);
    vs[n] = !right && result.connected ? rope_vertex(line[n - 1], line[n - 2], rel + fix->line[1], thickness)
                                       : moved_down(line[n - 1], thickness);
    return result;
}

std::vector<Vector2> path_tcs(std::span<const Vector3> vertices, float s, float tile_size, bool left_to_right) {
    size_t n = vertices.size() / 2;
    std::vector<Vector2> uv(vertices.size());
    if (n == 0) return uv;
    auto put = [&](size_t i, float u) {
        uv[i] = {u, 1};
        uv[2 * n - 1 - i] = {u, 0};
    };
    float u = s;
    if (left_to_right) {
        put(0, u);
        // With s = 0.25, tile_size 4 and points 2 apart, u runs 0.25, 0.75, 1.25.
        for (size_t i = 1; i < n; ++i) put(i, u += Vector3::Distance(vertices[i - 1], vertices[i]) / tile_size);
    } else {
        put(n - 1, u);
        // Counts n-2 down to 0; testing before the decrement keeps the unsigned index from passing
        // below zero.
        for (size_t i = n - 1; i-- > 0;) put(i, u -= Vector3::Distance(vertices[i], vertices[i + 1]) / tile_size);
    }
    return uv;
}

std::vector<Vector2> projected_tcs(std::span<const Vector3> vertices, Vector3 o, float tile_size) {
    std::vector<Vector2> uv;
    if (vertices.empty()) return uv;
    // One shift serves the whole band, so distances in u are kept. With o.x = 40, a first vertex
    // at x = 2 and tile_size 4, u is 10.5, the base 10 and the result 0.5.
    float base = std::trunc((o.x + vertices[0].x) / tile_size);
    uv.reserve(vertices.size());
    for (const Vector3& v : vertices) uv.emplace_back((o.x + v.x) / tile_size - base, (o.y + v.y) / tile_size);
    return uv;
}

std::vector<int> triangles(std::span<const Vector3> vertices) {
    int n = static_cast<int>(vertices.size() / 2);
    std::vector<int> tris;
    if (n < 2) return tris;
    tris.reserve(static_cast<size_t>(n - 1) * 6);
    for (int i = n - 2; i >= 0; --i) {
        int lower_right = 2 * n - 2 - i;
        int lower_left = 2 * n - 1 - i;
        // For n = 3 the first quad has i = 1 and gives the triangles (3, 4, 1) and (2, 3, 1).
        tris.insert(tris.end(), {lower_right, lower_left, i, i + 1, lower_right, i});
    }
    return tris;
}

std::vector<Vector2> collider_points(std::span<const Vector3> vertices, ColliderType type) {
    size_t n = vertices.size() / 2;
    std::vector<Vector2> points;
    switch (type) {
        case ColliderType::none:
            break;
        case ColliderType::edge_top:
            for (size_t i = 0; i < n; ++i) points.push_back(vertices[i].xy());
            break;
        case ColliderType::edge_center:
            for (size_t i = 0; i < n; ++i) points.push_back((vertices[i].xy() + vertices[2 * n - 1 - i].xy()) * 0.5f);
            break;
        case ColliderType::edge_bottom:
            // These points run from right to left, opposite to edge_top.
            for (size_t i = n; i < 2 * n; ++i) points.push_back(vertices[i].xy());
            break;
        case ColliderType::edge_perimeter:
            for (size_t i = 0; i < 2 * n; ++i) points.push_back(vertices[i].xy());
            // Repeats the first point to close the edge chain: seven points for n = 3, where the
            // polygon case gives six.
            if (n > 0) points.push_back(vertices[0].xy());
            break;
        case ColliderType::polygon:
            for (size_t i = 0; i < 2 * n; ++i) points.push_back(vertices[i].xy());
            break;
    }
    return points;
}

}  // namespace Hillforge2D::MeshShapes
