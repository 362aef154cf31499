/*
 * Keeps one Mesh object for the component's whole life and replaces only its contents, so the
 * MeshFilter that received the pointer in Awake follows later changes. Neither setter touches the
 * collider: callers change the vertices first and then call build_collider, which derives the new
 * outline from them.
 */
#include "game/terrain/mesh/GeneratedMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer.h"

namespace Hillforge2D {

void GeneratedMesh::Awake() {
    // The MeshFilter has to be on the object by now, or the mesh is not handed over;
    // MeshGenerator::build_mesh adds it first.
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->mesh = shared_mesh;
}

void GeneratedMesh::set_mesh(MeshData data) {
    engine::Mesh& m = mesh();
    m.SetVertices(std::move(data.vertices));
    m.SetTriangles(std::move(data.triangles));
    m.SetUVs(std::move(data.uv));
    m.RecalculateNormals();
}

// Sets positions only, without renewing triangles, texture coordinates or normals, so the vertex
// count and order must stay as they were.
void GeneratedMesh::set_vertices(std::vector<engine::Vector3> vertices) { mesh().SetVertices(std::move(vertices)); }

namespace {
template <class C>
C* attach_collider(engine::GameObject& object, std::vector<engine::Vector2> points,
                   const std::shared_ptr<engine::PhysicsMaterial2D>& material) {
    // Fields first, then wake: the fixtures are made once, from the final shape.
    auto collider = std::make_unique<C>();
    collider->points = std::move(points);
    if (material) collider->sharedMaterial = material;
    C* raw = collider.get();
    object.Attach(std::move(collider), true);
    return raw;
}
}  // namespace

void GeneratedMesh::build_collider() {
    if (collider_type == ColliderType::none) return;
    // Removed before the new one is attached, so the object does not carry both outlines.
    if (engine::Collider2D* old = _collider.Get()) engine::DestroyImmediate(old);
    std::vector<engine::Vector2> points = MeshShapes::collider_points(mesh().vertices(), collider_type);
    engine::GameObject& object = *gameObject();
    if (collider_type == ColliderType::polygon)
        _collider = attach_collider<engine::PolygonCollider2D>(object, std::move(points), collider_material);
    else
        _collider = attach_collider<engine::EdgeCollider2D>(object, std::move(points), collider_material);
}

// Without a collider both casts give null and the result is empty.
std::vector<engine::Vector2> GeneratedMesh::collider_path() const {
    engine::Collider2D* collider = _collider.Get();
    if (auto* edge = dynamic_cast<engine::EdgeCollider2D*>(collider)) return edge->points;
    if (auto* polygon = dynamic_cast<engine::PolygonCollider2D*>(collider)) return polygon->points;
    return {};
}

}  // namespace Hillforge2D
