#pragma once
// Triangles with texture coordinates, in the local space of the object that draws them. v grows upwards:
// v = 1 is the top row of the texture.
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Mesh {
public:
    Mesh();
    std::string name = "mesh";

    void SetVertices(std::vector<Vector3> v);
    void SetTriangles(std::vector<int> t);     // three indices per triangle
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> c);      // empty: white
    void Clear();
    void RecalculateBounds();
    void RecalculateNormals() {}               // flat 2D: nothing to do

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return int(vertices_.size()); }
    Rect bounds() const { return bounds_; }    // local, from the last RecalculateBounds (SetVertices does it)
    uint64_t version() const { return version_; }
    uint64_t uid() const { return uid_; }      // never reused, unlike addresses

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    Rect bounds_;
    uint64_t version_ = 0;
    uint64_t uid_;
};

}  // namespace engine
