/*
 * Holds a mesh's arrays and raises version_ in each setter and in Clear, so a renderer can tell by
 * uid and version that its prepared copy is stale.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

Mesh::Mesh() {
    // Starts at 1, which leaves 0 for renderers that have built nothing yet.
    static std::atomic<uint64_t> next{1};
    uid_ = next++;
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    ++version_;
}
void Mesh::SetTriangles(std::vector<int> t) {
    triangles_ = std::move(t);
    ++version_;
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    ++version_;
}
void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    colors_.clear();
    bounds_ = {};
    ++version_;
}

void Mesh::RecalculateBounds() {
    bounds_ = BoundsOf(vertices_, [](const Vector3& v) { return v.xy(); });
}

}  // namespace engine
