#pragma once
// A mesh drawn at its object's transform with a material. Texture coordinates may run past 0..1: the
// texture repeats, and the mesh is cut at tile edges once per mesh change.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/TileGeometry.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;  // shared: several objects may draw one mesh
    static void Fields(FieldTable<MeshFilter>& t);
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Material> material;
    Color color = Color::white();  // multiplies the material's colour

    Rect WorldBounds() const override;
    void Draw(Painter& painter, const CameraView& view) override;

    static void Fields(FieldTable<MeshRenderer>& t);

private:
    const Geometry* Prepared();
    Geometry geometry;             // local positions, cut at tile edges
    uint64_t builtMesh = 0;
    uint64_t builtVersion = 0;
    Vector2 builtScale;
    Color builtColor;
};

}  // namespace engine
