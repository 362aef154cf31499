#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

Mesh::Mesh() {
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
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    float x0 = vertices_[0].x, x1 = x0, y0 = vertices_[0].y, y1 = y0;
    for (const Vector3& v : vertices_) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    bounds_ = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
