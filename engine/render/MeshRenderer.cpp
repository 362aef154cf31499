/*
 * Draws the mesh of the object's MeshFilter at the object's transform. Draw asks Prepared for
 * vertices that are already tinted, scaled in texture coordinates and cut at tile edges; they stay
 * in local space, so moving the object reuses them and the transform is pushed only while
 * painting.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {

const Geometry* MeshRenderer::Prepared() {
    auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    if (!mesh) return nullptr;
    Vector2 scale = material ? material->textureScale : Vector2{1, 1};
    Color tint = material ? color * material->color : color;
    if (mesh->uid() == builtMesh && mesh->version() == builtVersion && scale == builtScale && tint == builtColor) return &geometry;
    builtMesh = mesh->uid();
    builtVersion = mesh->version();
    builtScale = scale;
    builtColor = tint;
    geometry.Clear();
    const auto& vs = mesh->vertices();
    const auto& uvs = mesh->uv();
    const auto& colors = mesh->colors();
    std::vector<Vertex> in(vs.size());
    for (size_t i = 0; i < vs.size(); ++i) {
        // The arrays may be shorter than the vertices: those past the end get default coordinates
        // and the bare tint.
        Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
        Color c = i < colors.size() ? colors[i] * tint : tint;
        in[i] = {{vs[i].x, vs[i].y}, Color32::From(c), {uv.x * scale.x, uv.y * scale.y}};
    }
    // The coordinates are already scaled here, so the cuts fall where the repeated texture's edges
    // lie.
    SplitAtTileEdges(in, mesh->triangles(), geometry);
    return &geometry;
}

Rect MeshRenderer::WorldBounds() const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertexCount() == 0) return {};
    return transform().localToWorld().ApplyToRect(filter->mesh->bounds());
}

void MeshRenderer::Draw(Painter& painter, const CameraView& view) {
    const Geometry* g = Prepared();
    if (!g || g->indices.empty()) return;
    const Texture* texture = material ? material->mainTexture.get() : nullptr;
    Vector3 s = transform().lossyScale();
    float ppu = material ? material->pixelsPerUnit : 100;
    // Uses the mean of both scales: at 50 view pixels per unit, scale (2, 4) and 100 texture
    // pixels per unit, 50 x 3 / 100 = 1.5.
    float raster = view.pixelsPerUnit * 0.5f * (std::fabs(s.x) + std::fabs(s.y)) / ppu;
    painter.PushTransform(transform().localToWorld());
    painter.Triangles(texture, raster, nullptr, g->vertices, g->indices);
    painter.PopTransform();
}

}  // namespace engine
